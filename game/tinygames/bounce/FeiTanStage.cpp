/*
 * Turns the three numbers of a gate into the places and heights of its objects, around y = 0 as
 * the middle of the gate, and keeps the gap's edges for the getters. Init sets the flags and the
 * shown objects afresh on each call, so nothing of an earlier layout stays in them.
 */
#include "FeiTanStage.h"

#include <algorithm>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
// A negative height, the default, keeps the object's present size; a missing object is skipped.
void Place(engine::GameObject* object, float y, float height = -1.0f) {
    if (!object) return;
    engine::RectTransform& rt = engine::RectTransform::Require(*object);
    rt.localPosition = {0.0f, y, 0.0f};
    if (height >= 0.0f) rt.sizeDelta.y = height;
}
}  // namespace

void FeiTanStage::Init(int _stageIndex, const std::array<int, 3>& posData, bool shwoDiamond) {
    stageIdnex = _stageIndex;
    passed = false;
    diamondTaken = false;
    auto [a, b, c] = posData;
    // For a = 100 and b = 150 the gap runs from -75 to 175, its centre is 50 and the trigger is
    // 250 high.
    float top = kHalfHeight - 2.0f * static_cast<float>(a);
    float bottom = 2.0f * static_cast<float>(b) - kHalfHeight;
    gapCentre_ = static_cast<float>(b - a);
    gapTop_ = top;
    gapBottom_ = bottom;
    Place(c1, top, 2.0f * static_cast<float>(a) + kBeyondEdge);
    Place(c2, bottom, 2.0f * static_cast<float>(b) + kBeyondEdge);
    Place(c3, gapCentre_);
    Place(diamond, gapCentre_);
    // When a + b is above 375 the edges cross; without the floor of 0, Place would take the
    // negative height as "keep the size".
    Place(pass, gapCentre_, std::max(0.0f, top - bottom));
    if (c3) c3->SetActive(c != 0);
    if (diamond) diamond->SetActive(shwoDiamond && c == 0);
    if (pass) pass->name = "stage" + std::to_string(_stageIndex);
    gameObject()->name = "Gate" + std::to_string(_stageIndex);
}

void FeiTanStage::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "c1", c1);
    ctx.ReadRef(f, "c2", c2);
    ctx.ReadRef(f, "c3", c3);
    ctx.ReadRef(f, "diamond", diamond);
    ctx.ReadRef(f, "pass", pass);
}
