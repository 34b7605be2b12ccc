/*
 * Spawns germs on shuffled points and tests them against the sweeper's head. GenerateGerms fills
 * the list; CheckClearAllGerm kills the germs that are hit, and their callback, OnGermDie, takes
 * them out of that same list. A dying germ is therefore no longer listed while it still plays its
 * death, and an empty list after a hit means the mouth is cleared.
 */
#include "GermsController.h"

#include <algorithm>

#include "CareUiUnits.h"
#include "GermItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/foundation/ExtendTools.h"

void GermsController::RandomGermPos() {
    germs.clear();
    germPosList.clear();
    if (!genNode) return;
    for (int i = 0; i < genNode->childCount(); ++i) germPosList.push_back(genNode->GetChild(i)->position());
    germPosList = ExtendTools::RandomSortList(germPosList);
}

void GermsController::GenerateGerms(int num) {
    hasClearOver = false;
    RandomGermPos();
    auto prefab = engine::Prefab::Load(germPrefab);
    if (!prefab || !germNode) return;
    // Germs do not share a point, so the points cap the number: num 10 with 8 children of genNode
    // makes 8.
    int count = std::min(num, static_cast<int>(germPosList.size()));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = prefab->Instantiate(germNode->gameObject());
        if (!made) continue;
        made->transform().SetPosition(germPosList[static_cast<size_t>(i)]);
        made->transform().localScale = glm::vec3(ExtendTools::RandomFloat(scaleRange));
        auto* germ = made->GetComponent<GermItem>();
        if (!germ) continue;
        germ->InitGerm(i % 2, [this](GermItem* g) { OnGermDie(g); });
        germs.push_back(germ);
    }
}

void GermsController::DestroyAllGerms() {
    for (GermItem* germ : germs)
        if (germ) engine::Object::Destroy(germ->gameObject());
    germs.clear();
    // Germs already dying go too.
    if (germNode)
        for (int i = 0; i < germNode->childCount(); ++i)
            engine::Object::Destroy(germNode->GetChild(i)->gameObject());
}

void GermsController::OnGermDie(GermItem* germ) {
    germs.erase(std::remove(germs.begin(), germs.end(), germ), germs.end());
}

bool GermsController::IsHit(glm::vec3 at) const {
    if (!startTsf || !endTsf) return false;
    glm::vec3 a = startTsf->position(), b = endTsf->position();
    bool nearEnd =
        ReferenceDistance(*this, at, a) <= startRadius || ReferenceDistance(*this, at, b) <= endRadius;
    if (!nearEnd) return false;
    glm::vec2 ab = glm::vec2(b - a);
    float length = glm::length(ab);
    // Ends at the same x and y give no direction, and the projection below would divide by zero.
    if (length <= 0.0f) return ReferenceDistance(*this, at, a) <= lineDistance;
    // The distance to the line, as a point of the line away from `at`.
    glm::vec2 ap = glm::vec2(at - a);
    // With a = (0,0), b = (10,0) and at = (4,3) the dot product is 40; divided by 100 it gives
    // 0.4, so the foot is (4,0), 3 away. The factor is not clamped to 0..1, so points beyond an
    // end count too, as far as the end radii allow.
    glm::vec2 onLine = glm::vec2(a) + ab * (glm::dot(ap, ab) / (length * length));
    return ReferenceDistance(*this, at, glm::vec3(onLine, at.z)) <= lineDistance;
}

bool GermsController::CheckClearAllGerm() {
    if (hasClearOver) return false;
    std::vector<GermItem*> hit;
    for (GermItem* germ : germs)
        if (germ && IsHit(germ->transform().position())) hit.push_back(germ);
    // GermDie erases from `germs` through the callback, so this loop must run over the separate
    // `hit` list.
    for (GermItem* germ : hit) germ->GermDie();
    // A win needs a hit in this very call; a list that was already empty does not count.
    if (hit.empty() || !germs.empty()) return false;
    hasClearOver = true;
    return true;
}

void GermsController::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadString(f, "germPrefab", germPrefab);
    ctx.ReadRef(f, "germNode", germNode);
    ctx.ReadRef(f, "genNode", genNode);
    ctx.ReadRef(f, "startTsf", startTsf);
    ctx.ReadRef(f, "endTsf", endTsf);
    ctx.ReadFloat(f, "startRadius", startRadius);
    ctx.ReadFloat(f, "endRadius", endRadius);
    ctx.ReadFloat(f, "lineDistance", lineDistance);
    ctx.ReadVec2(f, "scaleRange", scaleRange);
}
