/*
 * Makes a food vanish piece by piece by fading the alpha of each piece's material. Initialize sets
 * the pace, SwitchFood(true) restores the pieces, and EatFood fades them in list order before
 * hiding the whole object. The handles in eating_ let StopEatFood end sequences that overlap.
 */
#include "FoodItem.h"

#include <algorithm>
#include <string>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

using engine::Tweens;

void FoodItem::Initialize() {
    fragCount = static_cast<int>(fragments.size());
    // A food of 4 pieces and 5 s gives 1.25 s each; without pieces the division is skipped.
    eatPerFragTime = fragCount > 0 ? eatTime / static_cast<float>(fragCount) : 0.0f;
}

void FoodItem::FadePiece(engine::Renderer* piece, float alpha, float seconds) {
    if (!piece) return;
    engine::Material* material = piece->material();
    // The tween is keyed by the piece, so a fade still running is ended first and cannot pull the
    // alpha against the new one.
    Tweens::Kill(piece);
    Tweens::DOFade(
        piece, [material] { return material->color().w; },
        [material](float a) {
            glm::vec4 c = material->color();
            material->SetColor({c.x, c.y, c.z, a});
        },
        alpha, seconds);
}

void FoodItem::SwitchFood(bool show) {
    if (show) {
        eatFragIndex = 0;
        for (engine::Renderer* piece : fragments) FadePiece(piece, 1.0f, 0.01f);
    }
    gameObject()->SetActive(show);
}

void FoodItem::StartEatFood() {
    // A second start while the first runs eats the same pieces alongside it; both end hiding the food.
    eating_.push_back(StartRoutine(EatFood()));
}

void FoodItem::StopEatFood() {
    for (auto& handle : eating_) StopRoutine(handle);
    eating_.clear();
    // Killing a fade leaves the piece at its present alpha; SwitchFood(true) brings it back to 1.
    for (engine::Renderer* piece : fragments)
        if (piece) Tweens::Kill(piece);
}

engine::Routine FoodItem::EatFood() {
    for (engine::Renderer* piece : fragments) {
        FadePiece(piece, 0.0f, fragFadeTime);
        // Overlapping sequences share this counter, so it is capped: two runs over 4 pieces would
        // otherwise count to 8.
        eatFragIndex = std::min(eatFragIndex + 1, fragCount);
        engine::Log::Debug("food " + gameObject()->name + ": piece " + std::to_string(eatFragIndex) + " of " +
                           std::to_string(fragCount) + " eaten");
        // The wait also follows the last piece, which gives its fade time to show before the
        // object is hidden, as long as this is no shorter than fragFadeTime.
        co_await engine::WaitSeconds{eatPerFragTime};
    }
    eating_.erase(eating_.begin());  // the oldest sequence ends first
    gameObject()->SetActive(false);
}

void FoodItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadList(f, "fragments", fragments);
    ctx.ReadFloat(f, "eatTime", eatTime);
    ctx.ReadFloat(f, "fragFadeTime", fragFadeTime);
}
