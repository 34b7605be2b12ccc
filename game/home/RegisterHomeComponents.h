#pragma once

// Registers the house's components by name (for scene and prefab documents) and the loaders of the
// house's models. Call once before the home scene loads.
void RegisterHomeComponents();
