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
class GermItem;

// The germs of the teeth game: `num` of them at shuffled places (the children of `genNode`), and the
// sweeper's hit test. The sweeper's head runs from `startTsf` to `endTsf`; a germ is hit when it is
// near either end (within startRadius of the first, endRadius of the second) and near the line
// through both (within lineDistance). All distances are reference pixels.
//
// The hit test looks at the whole list first and removes the hit germs afterwards, so a germ that
// dies never makes the test skip its neighbour.
class GermsController : public engine::Component {
public:
    std::string germPrefab = "Prefabs/Germ";
    engine::Transform* germNode = nullptr;
    engine::Transform* genNode = nullptr;
    engine::Transform* startTsf = nullptr;
    engine::Transform* endTsf = nullptr;
    std::vector<GermItem*> germs;
    std::vector<glm::vec3> germPosList;
    bool hasClearOver = false;
    float startRadius = 40.0f, endRadius = 30.0f, lineDistance = 15.0f;
    glm::vec2 scaleRange{0.8f, 1.1f};

    void RandomGermPos();
    void GenerateGerms(int num);
    void DestroyAllGerms();
    void OnGermDie(GermItem* germ);
    // True once, when the sweep has cleared the last germ.
    bool CheckClearAllGerm();
    bool IsHit(glm::vec3 germ) const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
