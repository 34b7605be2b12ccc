#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class Transform;
}  // namespace engine
class InsectItem;

// The insects of one play of insect catching: spawned at random inside the rectangle the `bounds`
// points span (x and y; z is the insect parent's), magnified near the magnifier's lens, picked near
// the tweezers' tip, counted off as they are caught.
class InsectController : public engine::Component {
public:
    std::vector<engine::Transform*> bounds;
    std::string insectPrefab = "Prefabs/Insect";
    engine::Transform* insectParent = nullptr;
    float magDistance = 0.35f;
    float linedDistance = 0.3f;
    glm::vec2 scopeLimitX{0.0f}, scopeLimitY{0.0f};
    std::vector<InsectItem*> insects;  // live ones, in spawn order
    int maxNum = 0;

    void Initialize();
    void GenerateInsect(int num);
    void DestroyAllInsects();
    // Magnifies the insects within magDistance of `point`, shrinks the others.
    void CheckPoint(glm::vec3 point);
    // Counts the insect off; true when none is left.
    bool CatchInsect(InsectItem* insectItem);
    // The first magnified insect within linedDistance of `point`, or nullptr.
    InsectItem* CheckPointLined(glm::vec3 point) const;
    // The share still to catch.
    float GetProgress() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
