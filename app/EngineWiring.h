#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// How the engine's modules are joined in a running game: the pointer feeds the interface, the
// interface hides what lies under it from the scene, and the scene is picked by a ray from the main
// camera into the 3D colliders.
void ConnectPointerToInterfaceAndScene();

// Where the object at `path` is on the reference screen (y up): an interface element by its centre,
// a scene object by its position seen from the main camera. Nothing when it is absent or behind.
std::optional<glm::vec2> LocateOnScreen(const std::string& path);
std::optional<glm::vec2> LocateOnScreen(const engine::GameObject& object);
