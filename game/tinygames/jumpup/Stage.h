#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
class Image;
}  // namespace engine
struct UpJumpModel;

// One box of the jump-up tower. Its kind decides what a landing pet meets: 0 an empty slot
// (invisible), 1 solid, 2 cracking ice, 3 broken ice, 11..13 fake boxes (half transparent).
class Stage : public engine::Component {
public:
    static constexpr int kEmpty = 0, kSolid = 1, kCracking = 2, kBroken = 3;
    static constexpr float kSlotWidth = 350.0f;
    static constexpr float kFloorHeight = 200.0f;
    static constexpr float kFakeAlpha = 150.0f / 255.0f;

    int type = kEmpty;
    // The look of each kind, indexed by kind modulo 10: the box's tint; broken ice (3) also shows its
    // crack lines.
    std::vector<glm::vec4> images;
    engine::Image* stageImg = nullptr;
    engine::GameObject* cracks = nullptr;   // the crack lines over the ice
    engine::GameObject* diamond = nullptr;  // its coin
    engine::GameObject* winGift = nullptr;  // not used by the box itself

    // Takes the look and place of slot `index` of `row` on floor `createIndex`; draws a coin.
    void InitSatge(const UpJumpModel& row, int index, int createIndex);
    // The kind a box code stands for (codes 4 to 8 and unknown codes draw at random).
    static int DealType(int type);
    // Takes the coin if it shows (hiding it).
    bool HasDiamond();
    int GetStageType() const { return type; }
    // Gone: fully transparent.
    void ShowDebris();
    // Solid, coinless and opaque, for a revived pet to stand on.
    void ChangeToRealStage();
    // The cracking ice gives way: its cracked picture.
    void FirstBreken();
    // Where slot `index` of a row of layout `boxType` sits on floor `createIndex`.
    static glm::vec2 SlotPosition(int index, int boxType, int createIndex);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void ShowKind(int kind, float alpha);
};
