#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// Where the pointer points in the house, for the developer's layout tools.
namespace PointerOnFloor {

// The object under the pointer (the main camera's view), when it carries `tag`.
engine::GameObject* PickTagged(const std::string& tag);
// Where the pointer's ray meets the level plane at height `y`.
std::optional<glm::vec3> OnPlane(float y);

}  // namespace PointerOnFloor
