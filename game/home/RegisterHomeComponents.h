#pragma once

// Registers the house's components by name (for scene and prefab documents), the render and
// foundation components its documents also name, the layers "Cat" and "Decorate", and the loaders of
// the house's models. Call before the home scene loads (again is harmless). The cats' components
// are RegisterCatComponents().
void RegisterHomeComponents();
