/*
 * Keeps the insects of one round, from spawning to the last catch. Initialize must run before
 * GenerateInsect, which draws positions from the rectangle it measures. CheckPoint then sets the
 * magnified flags that CheckPointLined relies on to find a pick, and CatchInsect shortens the list
 * from which GetProgress is computed.
 */
#include "InsectController.h"

#include <algorithm>

#include "InsectItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/foundation/ExtendTools.h"

void InsectController::Initialize() {
    if (bounds.empty()) return;
    // Starting at the first point rather than at zero keeps the origin out: x values 2 and 5 give
    // 2..5, not 0..5.
    glm::vec3 first = bounds.front()->position();
    scopeLimitX = {first.x, first.x};
    scopeLimitY = {first.y, first.y};
    for (engine::Transform* b : bounds) {
        glm::vec3 p = b->position();
        scopeLimitX = {std::min(scopeLimitX.x, p.x), std::max(scopeLimitX.y, p.x)};
        scopeLimitY = {std::min(scopeLimitY.x, p.y), std::max(scopeLimitY.y, p.y)};
    }
}

void InsectController::GenerateInsect(int num) {
    // Insects are appended without clearing the list, so a new round needs DestroyAllInsects
    // first; otherwise GetProgress could exceed 1.
    maxNum = num;
    if (num <= 0) return;
    auto prefab = engine::Prefab::Load(insectPrefab);
    if (!prefab || !insectParent) return;
    float z = insectParent->position().z;
    for (int i = 0; i < num; ++i) {
        glm::vec3 at{ExtendTools::RandomFloat(scopeLimitX), ExtendTools::RandomFloat(scopeLimitY), z};
        engine::GameObject* insect = prefab->Instantiate(insectParent->gameObject(), at);
        if (!insect) continue;
        insect->name = "Insect_" + std::to_string(i);
        insect->SetActive(true);
        auto* item = insect->GetComponent<InsectItem>();
        if (!item) item = insect->AddComponent<InsectItem>();
        insects.push_back(item);
    }
}

void InsectController::DestroyAllInsects() {
    for (InsectItem* insect : insects)
        if (insect) engine::Object::Destroy(insect->gameObject());
    insects.clear();
}

void InsectController::CheckPoint(glm::vec3 point) {
    for (InsectItem* insect : insects)
        insect->SwitchInsectScale(glm::distance(insect->transform().position(), point) <= magDistance);
}

bool InsectController::CatchInsect(InsectItem* insectItem) {
    // Only the list entry goes; the object is left to the caller, and DestroyAllInsects no longer
    // reaches it.
    std::erase(insects, insectItem);
    return insects.empty();
}

InsectItem* InsectController::CheckPointLined(glm::vec3 point) const {
    // The first match in spawn order wins, even if a later insect is nearer.
    for (InsectItem* insect : insects)
        if (insect->magnifier && glm::distance(insect->transform().position(), point) <= linedDistance)
            return insect;
    return nullptr;
}

float InsectController::GetProgress() const {
    // With 3 of 10 left this is 0.3; it falls to 0 as insects are caught, and is 0 before any
    // round.
    return maxNum > 0 ? static_cast<float>(insects.size()) / static_cast<float>(maxNum) : 0.0f;
}

void InsectController::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadList(f, "bounds", bounds);
    ctx.ReadString(f, "insectPrefab", insectPrefab);
    ctx.ReadRef(f, "insectParent", insectParent);
    ctx.ReadFloat(f, "magDistance", magDistance);
    ctx.ReadFloat(f, "linedDistance", linedDistance);
}
