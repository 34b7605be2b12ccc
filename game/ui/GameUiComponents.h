#pragma once

// Makes the game interface's scene components known to scene documents by their names
// (LoadingManager), together with the interface toolkit's own components and their field readers.
void RegisterGameUiComponents();
