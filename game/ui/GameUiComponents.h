#pragma once

// Makes the game interface's scene components known to scene documents by their names
// (LoadingManager).
void RegisterGameUiComponents();
