/*
 * Plays clips from a named set on a figure's parts and counts whole plays. Play picks the clip,
 * resets the counters and sets the first pose; Update then takes one length off time_ per finished
 * play and ends with onComplete when the count is reached. The clip's own loop flag and events are
 * not used here: playCount_ alone decides about repeats.
 */
#include "SkeletonAnimation.h"

#include <nlohmann/json.hpp>

#include "AnimDocuments.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string& name, const std::string& text,
                                                     std::string& error) {
    // With exceptions off, bad text gives a discarded value, which the next test must catch before
    // the members are read.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("animations") || !doc["animations"].is_object()) {
        error = "needs {\"animations\": {name: clip, ...}}";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    for (auto& [animation, clipDoc] : doc["animations"].items()) {
        // The entry goes back to text because the clip parser takes text; one bad animation
        // rejects the set.
        auto clip = AnimationClip::FromJson(animation, clipDoc.dump(), error);
        if (!clip) {
            error = "animation " + animation + ": " + error;
            return nullptr;
        }
        data->animations[animation] = clip;
    }
    data->defaultAnimation = doc.value("default", std::string());
    if (!data->defaultAnimation.empty() && !data->animations.count(data->defaultAnimation)) {
        error = "the default animation " + data->defaultAnimation + " is not one of its animations";
        return nullptr;
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& resourcePath) {
    return LoadAnimDocument<SkeletonData>(resourcePath, "skeleton");
}

bool SkeletonAnimation::HasAnimation(const std::string& animation) const {
    return skeleton && skeleton->animations.count(animation);
}

bool SkeletonAnimation::Play(const std::string& animation, int playCount) {
    if (!HasAnimation(animation)) return false;
    clip_ = skeleton->animations.at(animation);
    current_ = animation;
    playCount_ = std::max(0, playCount);
    plays_ = 0;
    time_ = 0.0f;
    playing_ = true;
    Pose(0.0f);
    return true;
}

void SkeletonAnimation::Stop() { playing_ = false; }

void SkeletonAnimation::OnEnable() {
    // An animation still playing carries on after a disable; otherwise the default repeats until
    // stopped.
    if (!playing_ && skeleton && !skeleton->defaultAnimation.empty()) Play(skeleton->defaultAnimation, 0);
}

void SkeletonAnimation::Pose(float seconds) {
    if (!clip_) return;
    for (auto& track : clip_->tracks) {
        GameObject* part = track.path.empty() ? gameObject() : gameObject()->FindChild(track.path);
        if (!part) continue;
        glm::vec3 v = track.Evaluate(seconds);
        Transform& t = part->transform();
        if (track.property == AnimationTrack::Property::Position) t.localPosition = v;
        if (track.property == AnimationTrack::Property::Rotation) t.SetLocalEulerAngles(v);
        if (track.property == AnimationTrack::Property::Scale) t.localScale = v;
    }
}

void SkeletonAnimation::Update() {
    if (!playing_ || !clip_) return;
    time_ += Time::deltaTime() * timeScale;
    // One long frame can finish several plays: length 0.5 and time_ 1.2 give two plays and 0.2 s
    // left over.
    while (time_ >= clip_->length && playing_) {
        time_ -= clip_->length;
        ++plays_;
        if (playCount_ != 0 && plays_ >= playCount_) {
            playing_ = false;
            Pose(clip_->length);
            // The callback may call Play, which changes current_, so it gets a copy; playing_ is
            // cleared earlier so that a new Play stays in force.
            std::string finished = current_;
            if (onComplete) onComplete(finished);
            return;
        }
    }
    Pose(time_);
}

}  // namespace engine
