#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// A set of named animations for a 2D figure built from parts (child objects): each animation is a
// clip whose tracks pose the parts. Document form ("Skeletons/<name>.json"):
//   {"animations": {"idle": {<clip document>}, "brush": {...}}, "default": "idle"}
struct SkeletonData {
    std::string name;
    std::string defaultAnimation;
    std::map<std::string, std::shared_ptr<AnimationClip>> animations;

    static std::shared_ptr<SkeletonData> FromJson(const std::string& name, const std::string& text, std::string& error);
    static std::shared_ptr<SkeletonData> Load(const std::string& resourcePath);
};

// Plays one named animation at a time a given number of times (0: for ever) and reports when it has
// played through them all.
class SkeletonAnimation : public Component {
public:
    std::shared_ptr<SkeletonData> skeleton;
    float timeScale = 1.0f;
    // Called with the animation's name after its last play.
    std::function<void(const std::string&)> onComplete;

    // False when the skeleton has no such animation.
    bool Play(const std::string& animation, int playCount = 1);
    void Stop();
    bool isPlaying() const { return playing_; }
    const std::string& currentAnimation() const { return current_; }
    int completedPlays() const { return plays_; }
    bool HasAnimation(const std::string& animation) const;

    void OnEnable() override;
    void Update() override;

private:
    void Pose(float seconds);
    std::shared_ptr<AnimationClip> clip_;
    std::string current_;
    int playCount_ = 1;
    int plays_ = 0;
    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
