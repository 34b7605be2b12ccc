#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"

// The spawn markers of the house: standing places of grown cats, nest places (child 0 is the first
// cat's nest) and places where rubbish may appear.
class BornPoint : public engine::Component {
public:
    engine::Transform* catPointParent = nullptr;
    engine::Transform* catNestPointParent = nullptr;
    engine::Transform* rubbishPointParent = nullptr;

    // Positions of the first `count` children of catPointParent.
    std::vector<glm::vec3> GetCatPoint(int count) const;
    // Position of child `index` of catPointParent.
    glm::vec3 GetCatPointByIndex(int index) const;
    // Position of child `index + 1` of catNestPointParent.
    glm::vec3 GetCatNestPoint(int index) const;
    // Nest children in order, without child 0 unless `firstCat`, the first `num` of them.
    std::vector<glm::vec3> GetCatNestPoints(int num, bool firstCat) const;
    // A child of rubbishPointParent drawn uniformly.
    glm::vec3 GetRubbishPoint() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    // World position of child `index` of `parent`, clamped to its children; the parent's own position
    // when it has none.
    static glm::vec3 ChildPosition(const engine::Transform* parent, int index);
};
