/*
 * Walks through all animation states and puts the default clip of each, where the table service
 * can supply one, into the override controller under the state's name.
 */
#include "CatAnimationInitialize.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "game/cats/CatAnimation.h"
#include "game/foundation/GameDataManager.h"

void CatAnimationInitialize::InitializeAnimation(engine::AnimatorOverrideController& overrideController,
                                                 GameDataManager& data) {
    for (int i = 0; i < kCatAnimationCount; ++i) {
        auto type = static_cast<CatAnimation>(i);
        int clipId = CatAnimationDefaultClip(type);
        if (clipId == -1) continue;
        // A clip that fails to load is passed over, and the remaining states are still filled.
        if (auto clip = data.GetCatAnimationClip<engine::AnimationClip>(clipId))
            overrideController.Set(CatAnimationName(type), clip);
    }
}
