/*
 * Shows one texture cell at a time by moving a material's main texture offset from a coroutine.
 * The material is settled in Awake, and the offsets come from two lists that the scene may fill.
 */
#include "TabletUVAnimation.h"

#include "engine/assets/FieldContext.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/foundation/AssetManager.h"

void TabletUVAnimation::Awake() {
    if (!tabletMat && screen) tabletMat = screen->material();
    if (tabletMat && !screenTexture.empty())
        if (auto picture = AssetManager::LoadCatTexture(screenTexture)) tabletMat->SetMainTexture(picture);
}

void TabletUVAnimation::PlayUVAnimation() {
    // Ends the earlier run first, so that two coroutines don't write the offset in turn.
    StopRoutine(playing_);
    playing_ = StartRoutine(Frames());
}

engine::Routine TabletUVAnimation::Frames() {
    // Both y values are shown for each x: with the default lists (0, 0), (0, 0.525), (0.325, 0)
    // and so on, 6 x 2 = 12 s in all.
    for (float x : xUV)
        for (float y : yUV) {
            if (tabletMat) tabletMat->SetMainTextureOffset({x, y});
            co_await engine::WaitSeconds{kFrameSeconds};
        }
}

void TabletUVAnimation::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "screen", screen);
    ctx.ReadString(f, "screenTexture", screenTexture);
    ctx.ReadList(f, "xUV", xUV);
    ctx.ReadList(f, "yUV", yUV);
}
