/*
 * Turns a row's box code into a box on the screen. InitSatge settles the kind once through
 * DealType, and ShowKind derives tint, visibility and cracks from it. Later calls alter kind,
 * picture or coin, and InitSatge sets these again, so a used box can serve another slot.
 */
#include "Stage.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/UpJumpModel.h"

void Stage::InitSatge(const UpJumpModel& row, int index, int createIndex) {
    type = DealType(row.boxList[static_cast<size_t>(index)]);
    float alpha = type == kEmpty ? 0.0f : type < 10 ? 1.0f : kFakeAlpha;
    ShowKind(type, alpha);
    glm::vec2 at = SlotPosition(index, row.boxType, createIndex);
    transform().localPosition = {at.x, at.y, 0.0f};
    bool coinKind = type == kSolid || type == kCracking || type == kBroken;
    // goldRote is a percentage: the draw runs from 0 to 99, so 0 gives no coin and 100 always one.
    if (diamond) diamond->SetActive(coinKind && ExtendTools::RandomInt(0, 100) < row.goldRote);
    gameObject()->SetActive(true);
}

int Stage::DealType(int type) {
    switch (type) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 11:
        case 12:
        case 13:
            return type;
        case 4:
            return ExtendTools::RandomInt(0, 4);
        case 5:
            return ExtendTools::RandomInt(1, 4);
        case 6:
            // Draws 2, 3 or 4, and 4 wraps to 0: cracking, broken or empty, but not solid.
            return ExtendTools::RandomInt(2, 5) % 4;
        case 7:
            return ExtendTools::RandomInt(2, 4);
        case 8:
            return ExtendTools::RandomInt(3, 5) % 4;
        default:
            return ExtendTools::RandomInt(11, 14);
    }
}

bool Stage::HasDiamond() {
    if (!diamond || !diamond->activeSelf()) return false;
    // Hiding the coin marks it as taken, so a second call returns false.
    diamond->SetActive(false);
    return true;
}

void Stage::ShowDebris() {
    if (stageImg) stageImg->SetAlpha(0.0f);
    if (cracks) cracks->SetActive(false);
    if (diamond) diamond->SetActive(false);
}

void Stage::ChangeToRealStage() {
    type = kSolid;
    if (diamond) diamond->SetActive(false);
    ShowKind(kSolid, 1.0f);
}

void Stage::FirstBreken() {
    // Only the picture changes; type stays as it was, so GetStageType still reports the old kind.
    ShowKind(kBroken, 1.0f);
}

glm::vec2 Stage::SlotPosition(int index, int boxType, int createIndex) {
    // Slots 0 and 1 sit at -525 and -175 in layout 1, at -350 and 0 otherwise; the shift of 175
    // equals one sideways jump.
    float left = boxType == 1 ? 1.5f * kSlotWidth : kSlotWidth;
    return {static_cast<float>(index) * kSlotWidth - left, static_cast<float>(createIndex) * kFloorHeight};
}

void Stage::ShowKind(int kind, float alpha) {
    // Kind 12 takes look 2, so that fake box differs from cracking ice only in its opacity.
    size_t look = static_cast<size_t>(kind % 10);
    if (stageImg) {
        glm::vec4 colour = look < images.size() ? images[look] : glm::vec4(1.0f);
        colour.w *= alpha;
        stageImg->color = colour;
        stageImg->gameObject()->SetActive(kind != kEmpty);  // an empty slot draws nothing at all
    }
    if (cracks) cracks->SetActive(alpha > 0.0f && kind == kBroken);
}

void Stage::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadList(f, "images", images);
    ctx.ReadRef(f, "stageImg", stageImg);
    ctx.ReadRef(f, "cracks", cracks);
    ctx.ReadRef(f, "diamond", diamond);
    ctx.ReadRef(f, "winGift", winGift);
    if (images.size() < 4) ctx.Fail("images", "needs a look for each of the kinds 0 to 3");
}
