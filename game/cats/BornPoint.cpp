/*
 * Turns the marker transforms of a scene into world positions where cats, nests and rubbish can be
 * placed. The single-point getters go through ChildPosition, which clamps the index, while the
 * list getters stop at the children there are and may return fewer points than asked. ReadFields
 * fills the three parents, and a null parent gives the origin or an empty list.
 */
#include "BornPoint.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/foundation/ExtendTools.h"

// With 3 children, index 7 gives child 2 and index -1 gives child 0.
glm::vec3 BornPoint::ChildPosition(const engine::Transform* parent, int index) {
    if (!parent) return glm::vec3(0.0f);
    int count = parent->childCount();
    if (count == 0) return parent->position();
    return parent->GetChild(std::clamp(index, 0, count - 1))->position();
}

std::vector<glm::vec3> BornPoint::GetCatPoint(int count) const {
    std::vector<glm::vec3> points;
    int n = catPointParent ? std::min(count, catPointParent->childCount()) : 0;
    for (int i = 0; i < n; ++i) points.push_back(catPointParent->GetChild(i)->position());
    return points;
}

glm::vec3 BornPoint::GetCatPointByIndex(int index) const {
    return ChildPosition(catPointParent, index);
}

glm::vec3 BornPoint::GetCatNestPoint(int index) const {
    return ChildPosition(catNestPointParent, index + 1);
}

std::vector<glm::vec3> BornPoint::GetCatNestPoints(int num, bool firstCat) const {
    std::vector<glm::vec3> points;
    if (!catNestPointParent) return points;
    // Starting at 1 passes over the first cat's nest: with 4 children and num 2, the result is
    // children 1 and 2.
    for (int i = firstCat ? 0 : 1;
         i < catNestPointParent->childCount() && static_cast<int>(points.size()) < num; ++i)
        points.push_back(catNestPointParent->GetChild(i)->position());
    return points;
}

glm::vec3 BornPoint::GetRubbishPoint() const {
    int count = rubbishPointParent ? rubbishPointParent->childCount() : 0;
    return ChildPosition(rubbishPointParent, count > 0 ? ExtendTools::RandomInt(0, count) : 0);
}

void BornPoint::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "catPointParent", catPointParent);
    ctx.ReadRef(f, "catNestPointParent", catNestPointParent);
    ctx.ReadRef(f, "rubbishPointParent", rubbishPointParent);
}
