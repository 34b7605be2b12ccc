#pragma once

// Makes every house interface that starts from now on talk to the scene's GameManager (its cats, new
// cats, cat head pictures, the camera guide to gift boxes, leaving decoration). The app calls it once
// at start-up; without it the interface runs without a house.
void ConnectShellToGameManager();
