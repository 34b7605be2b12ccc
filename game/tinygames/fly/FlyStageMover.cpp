/*
 * Moves a platform back and forth by turning accumulated time into an eased position between its
 * first place and that place plus offset.
 */
#include "FlyStageMover.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FlyStageMover::SpeedUp(float seconds) {
    duration = std::max(kShortestDuration, duration - seconds);
}

void FlyStageMover::Update() {
    if (!placed_) {
        placed_ = true;
        base_ = transform().localPosition;
    }
    if (paused || duration <= 0.0f) return;
    time_ += engine::Time::deltaTime();
    // The phase runs from 0 to 2, out and back: with duration 2.5, a time of 3.75 gives 1.5, half
    // way home.
    float phase = std::fmod(time_ / duration, 2.0f);
    float along = phase <= 1.0f ? phase : 2.0f - phase;
    along = along * along * (3.0f - 2.0f * along);
    transform().localPosition = base_ + glm::vec3(offset * along, 0.0f);
}

void FlyStageMover::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadVec2(f, "offset", offset);
    ctx.ReadFloat(f, "duration", duration);
    if (duration < kShortestDuration) ctx.Fail("duration", "must be at least 0.5 s");
}
