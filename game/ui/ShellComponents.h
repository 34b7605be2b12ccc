#pragma once

// Registers the components of the interface shell (the house interface root, its panels, the
// button behaviours and the drawn pictures) by class name for scene and prefab documents, and the
// drawn cat pictures as the loader of "CatSprite/..." sprites.
void RegisterShellComponents();
