#pragma once

namespace engine {

// Registers every interface component type by its class name in ComponentRegistry ("Canvas",
// "RectTransform", "Image", "Text", "Button", ...), so scene and prefab documents can name them.
void RegisterUiComponents();

}  // namespace engine
