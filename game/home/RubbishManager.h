#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"

namespace engine {
class FieldContext;
class Transform;
}  // namespace engine
struct CatNumRuleExcelItem;
class RubbishItem;

// Rubbish that gathers in the house by itself: one piece now and then while playing, and on start
// as many as the time away paid for, never more than the rule row of the current cat count allows.
// Nothing is made until the player has come back from a first arcade game (save flag showBuyCat).
// Rubbish is not saved; the absence is counted once, as `offlineDate` becomes now at start.
class RubbishManager : public engine::Singleton<RubbishManager> {
public:
    std::vector<std::string> rubbishPrefabs{"Prefabs/Rubbish_Paper", "Prefabs/Rubbish_Can",
                                            "Prefabs/Rubbish_FishBone"};
    std::vector<engine::Transform*> scopePoint;  // markers spanning where rubbish may appear
    glm::vec2 scopeLimitX{0.0f, 0.0f};
    glm::vec2 scopeLimitZ{0.0f, 0.0f};
    engine::Transform* rubbishParent = nullptr;  // the child "RubbishParent"
    engine::DateTime NextTimes;
    int32_t SceneRubbishCount = 0;
    glm::ivec2 rubbishGenInterval{0, 0};

    void Start() override;
    void Update() override;

    void CalculateOfflineRubbish();
    // Pieces owed for `awaySeconds` away: one per `interval` seconds, 0 to `maxCount`; none for a
    // negative absence (clock set back) or an interval of zero or less.
    static int OfflineRubbishCount(int64_t awaySeconds, int interval, int maxCount);
    void ClearOneRubbish();
    void SetNextTimes();
    bool IsCoolingDownTimes() const;
    void RubbishBuilder();
    // Puts the holder and every piece on the layer "Decorate" (true) or "Default".
    void SwitchRubbishLayer(bool show);

    std::vector<RubbishItem*> Pieces() const;
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    const CatNumRuleExcelItem* Rule() const;
};
