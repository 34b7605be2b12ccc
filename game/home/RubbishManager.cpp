/*
 * Spawns rubbish pieces at random spots inside the area spanned by the markers, on a random timer
 * while playing and in one batch for the time away. Start works out the area, the holder and the
 * interval, then sets the first due time and pays for the absence; Update checks the due time and
 * builds one piece at a time. The rule row for the current cat count supplies the intervals and
 * the cap. SceneRubbishCount ties it together: building raises it, ClearOneRubbish lowers it, and
 * the cap is checked against it.
 */
#include "RubbishManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "RubbishItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "game/cats/GameManager.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/GameDataManager.h"
#include "game/foundation/PlayerDataManager.h"

namespace {
void SetLayerRecursively(engine::GameObject* object, int layer) {
    object->layer = layer;
    for (const auto& child : object->children()) SetLayerRecursively(child.get(), layer);
}
}  // namespace

// Prefers the game manager's loaded tables. Without them it falls back to a table loaded on the
// first such call and kept from then on. The result may be null, so callers check it.
const CatNumRuleExcelItem* RubbishManager::Rule() const {
    int catNum = PlayerDataManager::playerData().catNum;
    if (GameManager* gm = GameManager::getInstance(); gm && gm->dataManager)
        return gm->dataManager->GetEagerRule(catNum);
    static std::shared_ptr<const CatNumRuleExcelData> table =
        DataAssetManager::LoadAsset<CatNumRuleExcelData>();
    return table ? table->RowFor(catNum) : nullptr;
}

void RubbishManager::Start() {
    if (!scopePoint.empty()) {
        // Both ends start at the first marker, not at 0, so the origin is not pulled into the
        // range: markers at x 2, 5 and 3 give 2 to 5.
        scopeLimitX = glm::vec2(scopePoint.front()->position().x);
        scopeLimitZ = glm::vec2(scopePoint.front()->position().z);
        for (const engine::Transform* marker : scopePoint) {
            glm::vec3 p = marker->position();
            scopeLimitX = {std::min(scopeLimitX.x, p.x), std::max(scopeLimitX.y, p.x)};
            scopeLimitZ = {std::min(scopeLimitZ.x, p.z), std::max(scopeLimitZ.y, p.z)};
        }
    }
    if (!rubbishParent) {
        engine::GameObject* holder = gameObject()->FindChild("RubbishParent");
        if (!holder) holder = engine::GameObject::Create("RubbishParent", gameObject());
        rubbishParent = &holder->transform();
    }
    // Has to come before SetNextTimes, which draws from this interval. It is read only here, so a
    // later change in the cat count alters the cap but not the interval.
    if (const CatNumRuleExcelItem* rule = Rule()) rubbishGenInterval = rule->OnLineTrashGenInterval;
    if (PlayerDataManager::playerData().showBuyCat) {
        SetNextTimes();
        CalculateOfflineRubbish();
    }
}

void RubbishManager::Update() {
    if (!PlayerDataManager::playerData().showBuyCat || !IsCoolingDownTimes()) return;
    // The next due time is set before building, so a build that yields no piece waits for another
    // interval instead of trying again every frame.
    SetNextTimes();
    RubbishBuilder();
}

void RubbishManager::SetNextTimes() {
    NextTimes = engine::WallClock::Now().AddSeconds(ExtendTools::RandomInt(rubbishGenInterval));
}

bool RubbishManager::IsCoolingDownTimes() const {
    const CatNumRuleExcelItem* rule = Rule();
    // At the cap the due time is left as it is. Once it has passed, picking up one piece lets the
    // next Update build a new one straight away.
    if (!rule || SceneRubbishCount >= rule->MaxTrashCount) return false;
    return engine::WallClock::Now().SecondsSince(NextTimes) > 0;
}

void RubbishManager::CalculateOfflineRubbish() {
    PlayerData& pd = PlayerDataManager::playerData();
    if (pd.offlineDate.empty()) return;
    // Copied because the field is overwritten below, while the old text is still needed for the
    // warning.
    const std::string offlineText = pd.offlineDate;
    auto since = engine::DateTime::Parse(offlineText);
    // The absence is paid once: from here on the game counts as present.
    pd.offlineDate = engine::WallClock::Now().ToString();
    // Saved before the date is judged, so an unreadable one is replaced too and does not bring the
    // warning back at the next start.
    PlayerDataManager::Save();
    if (!since) {
        engine::Log::Warning("offlineDate \"" + offlineText + "\" is not a time; no rubbish for the absence");
        return;
    }
    const CatNumRuleExcelItem* rule = Rule();
    if (!rule) return;
    int count = OfflineRubbishCount(engine::WallClock::Now().SecondsSince(*since),
                                    rule->OfflineTrashGenIntervale, rule->MaxTrashCount);
    for (int i = 0; i < count; ++i) RubbishBuilder();
}

int RubbishManager::OfflineRubbishCount(int64_t awaySeconds, int interval, int maxCount) {
    if (interval <= 0 || awaySeconds <= 0 || maxCount <= 0) return 0;
    // 3600 s away at one piece per 600 s gives 6, cut to 5 when maxCount is 5. The minimum is
    // taken in 64 bits, so a very long absence cannot overflow the int.
    return static_cast<int>(std::min<int64_t>(awaySeconds / interval, maxCount));
}

void RubbishManager::ClearOneRubbish() {
    // Stops at zero, since a negative count would let more pieces than the cap appear.
    SceneRubbishCount = std::max(0, SceneRubbishCount - 1);
}

void RubbishManager::RubbishBuilder() {
    if (rubbishPrefabs.empty() || !rubbishParent) return;
    // The index must stay below the list size, so this relies on RandomInt leaving out its upper
    // bound.
    const std::string& name = rubbishPrefabs[static_cast<size_t>(
        ExtendTools::RandomInt(0, static_cast<int>(rubbishPrefabs.size())))];
    glm::vec3 pos(ExtendTools::RandomFloat(scopeLimitX), 0.0f, ExtendTools::RandomFloat(scopeLimitZ));
    engine::GameObject* piece = nullptr;
    if (auto prefab = engine::Prefab::Load(name))
        piece = prefab->Instantiate(rubbishParent->gameObject(), pos);
    if (!piece) return;  // the missing model was named by the loader
    // Counted only once the piece exists; a failed load must not use up room under the cap.
    ++SceneRubbishCount;
    // "Prefabs/Rubbish_Can" becomes "Rubbish_Can". Without a slash, npos + 1 wraps to 0 and the
    // whole name is kept.
    piece->name = name.substr(name.find_last_of('/') + 1);
    if (!piece->GetComponent<RubbishItem>()) piece->AddComponent<RubbishItem>();
    // New pieces take the holder's current layer, so one built after SwitchRubbishLayer matches
    // the rest.
    SetLayerRecursively(piece, rubbishParent->gameObject()->layer);
}

void RubbishManager::SwitchRubbishLayer(bool show) {
    const std::string name = show ? "Decorate" : "Default";
    int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) {
        engine::Log::Warning("layer:[" + name + "]不存在，请手动添加");
        return;
    }
    if (rubbishParent) SetLayerRecursively(rubbishParent->gameObject(), layer);
}

std::vector<RubbishItem*> RubbishManager::Pieces() const {
    std::vector<RubbishItem*> pieces;
    if (!rubbishParent) return pieces;
    // A destroyed piece can still be listed among the children, hence the IsDestroyed test.
    for (const auto& child : rubbishParent->gameObject()->children())
        if (auto* piece = child->GetComponent<RubbishItem>(); piece && !child->IsDestroyed())
            pieces.push_back(piece);
    return pieces;
}

void RubbishManager::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadList(fields, "rubbishPrefabs", rubbishPrefabs);
    ctx.ReadList(fields, "scopePoint", scopePoint);
    ctx.ReadRef(fields, "rubbishParent", rubbishParent);
}
