#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The 2D skeletal player: a figure of bones (a tree of 2D transforms) and slots (what hangs on a
// bone: an attachment, shown one at a time, and a tint), posed by named animations. It gives:
//
//   - bones and slots as child objects: each bone is an object named after it under its parent
//     bone's object (the root bones under the player's own object); each slot is an object under
//     its bone, and each attachment an object under its slot. Build() makes whatever objects are
//     missing, so a document or the code may put pictures (an Image, a SpriteRenderer) on them
//     beforehand; the player only moves bones, shows one attachment per slot and keeps the tints.
//   - Play(name, playCount, mix): plays an animation playCount times (0 = for ever); onComplete
//     hears its name once after the last play, onEvent hears its keyed events as they pass.
//   - cross-fades: a new animation blends in from the pose of the one playing over `mix` seconds
//     (the skeleton's mix for that pair, else defaultMix, when mix is left negative). Attachments
//     switch at once; bone values and tints blend.
//   - onSlotColor(slot, colour) whenever a slot's tint changes, for the renderer of its pictures.
//
// It never draws, never loads pictures and never changes a slot's attachment objects except their
// active flag.
//
// Document form ("Skeletons/<name>.json"):
//   {"bones": [{"name": "body"}, {"name": "head", "parent": "body", "x": 0, "y": 40,
//               "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "face", "bone": "head", "attachment": "open", "color": "#FFFFFF"}],
//    "default": "idle", "defaultMix": 0.2, "mixes": [{"from": "idle", "to": "wash", "duration": 0.4}],
//    "animations": {"idle": {"duration": 1.0,
//        "bones": {"head": {"rotate": [[0, 0], [0.5, 10]], "translate": [[0, 0, 0], [0.5, 0, 4]],
//                           "scale": [[0, 1, 1], [0.5, 1.1, 0.9]]}},
//        "slots": {"face": {"attachment": [[0, "open"], [0.9, "closed"]],
//                           "color": [[0, "#FFFFFF"], [1, "#FFFFFF80"]]}},
//        "events": [[0.5, "blink"]]}}}
// Bone keys are offsets from the setup pose (degrees added, translation added, scale multiplied),
// linearly interpolated; attachment keys step. A bone's parent must come before it.
struct SkeletonData {
    struct Bone {
        std::string name, parent;
        glm::vec2 position{0.0f};
        float rotation = 0.0f;
        glm::vec2 scale{1.0f};
    };
    struct Slot {
        std::string name, bone, attachment;
        glm::vec4 color{1.0f};
    };
    struct BoneTimeline {
        std::vector<std::pair<float, float>> rotate;
        std::vector<std::pair<float, glm::vec2>> translate, scale;
    };
    struct SlotTimeline {
        std::vector<std::pair<float, std::string>> attachment;
        std::vector<std::pair<float, glm::vec4>> color;
    };
    struct Animation {
        std::string name;
        float duration = 1.0f;
        std::map<std::string, BoneTimeline> bones;
        std::map<std::string, SlotTimeline> slots;
        std::vector<std::pair<float, std::string>> events;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
    std::string defaultAnimation;
    float defaultMix = 0.0f;
    std::map<std::pair<std::string, std::string>, float> mixes;

    int BoneIndex(const std::string& bone) const;
    int SlotIndex(const std::string& slot) const;
    // The cross-fade from one animation to another.
    float MixOf(const std::string& from, const std::string& to) const;

    // Nothing, with `error` set, when the text is malformed or names a bone or slot it lacks.
    static std::shared_ptr<SkeletonData> FromJson(const std::string& name, const std::string& text,
                                                  std::string& error);
    static std::shared_ptr<SkeletonData> Load(const std::string& resourcePath);
};

class SkeletonAnimation : public Component {
public:
    std::shared_ptr<SkeletonData> skeleton;
    float timeScale = 1.0f;
    // Called with the animation's name after its last play (never for one playing for ever).
    std::function<void(const std::string& animation)> onComplete;
    // Called with an event's name when the playing animation passes its key.
    std::function<void(const std::string& event)> onEvent;
    std::function<void(const std::string& slot, const glm::vec4& color)> onSlotColor;
    // Makes a missing bone, slot or attachment object under `parent` (default: a plain object), so
    // an interface figure can give its parts rectangles.
    std::function<GameObject*(GameObject* parent, const std::string& name)> makeObject;

    // Makes the objects of bones, slots and attachments that are missing and sets the setup pose.
    // Play and OnEnable call it when needed.
    void Build();
    // False (and nothing changes) when the skeleton has no such animation. A negative mix takes the
    // skeleton's mix for the pair.
    bool Play(const std::string& animation, int playCount = 1, float mix = -1.0f);
    // Stops where it is; the pose stays.
    void Stop();
    // Back to the setup pose, nothing playing.
    void SetToSetupPose();

    bool isPlaying() const { return playing_; }
    const std::string& currentAnimation() const { return current_.name; }
    int completedPlays() const { return current_.plays; }
    // Seconds into the current play.
    float time() const { return current_.time; }
    bool isMixing() const { return mixDuration_ > 0.0f && mixTime_ < mixDuration_; }
    bool HasAnimation(const std::string& animation) const;

    GameObject* BoneObject(const std::string& bone) const;
    GameObject* SlotObject(const std::string& slot) const;
    // The slot's current attachment ("" for none) and tint.
    std::string SlotAttachment(const std::string& slot) const;
    glm::vec4 SlotColor(const std::string& slot) const;

    void OnEnable() override;
    void Update() override;

private:
    struct Track {
        const SkeletonData::Animation* animation = nullptr;
        std::string name;
        float time = 0.0f;
        int plays = 0;
        int playCount = 1;
    };
    struct BonePose {
        float rotation = 0.0f;
        glm::vec2 translate{0.0f}, scale{1.0f};
    };
    std::vector<BonePose> Sample(const Track& track) const;
    void ApplyPose();
    void SetSlotColor(size_t slot, const glm::vec4& color);
    void ShowAttachment(size_t slot, const std::string& attachment);
    void FireEvents(float from, float to);

    std::shared_ptr<SkeletonData> built_;
    std::vector<Handle<GameObject>> boneObjects_, slotObjects_;
    std::vector<std::string> attachments_;
    std::vector<glm::vec4> colors_;
    Track current_;
    float mixTime_ = 0.0f, mixDuration_ = 0.0f;
    std::vector<BonePose> mixFrom_;  // the pose of the animation being faded out
    std::vector<glm::vec4> mixFromColors_;
    bool playing_ = false;
};

}  // namespace engine
