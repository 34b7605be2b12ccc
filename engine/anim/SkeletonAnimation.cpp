/*
 * Reads skeleton documents into checked data and plays their animations on a tree of game objects.
 * Loading goes bones, slots, animations, then mixes, because each stage looks up names from the
 * ones before; the player relies on those checks and indexes without repeating them. Build()
 * creates the objects, Play() starts a track, and Update() advances it, fires the events passed
 * and has ApplyPose() write bones, attachments and tints. Object, attachment and tint lists run
 * parallel to the skeleton's bones and slots. Listeners may start another animation from inside a
 * callback, so the track is checked again after events fire.
 */
#include "SkeletonAnimation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "AnimDocuments.h"
#include "engine/assets/JsonText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
using json = nlohmann::json;

// Accepts "#RRGGBB", "#RRGGBBAA" or a list of three or four numbers; alpha is 1 when left out. On
// failure `out` may already be partly written, so callers must drop it.
bool ReadColor(const json& v, glm::vec4& out) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        // Two hex digits become 0..1: in "#FF8000" red is 255/255 = 1, green 128/255, about 0.5,
        // and blue 0. stoi throws when it finds no digit, which the catch below turns into a
        // refusal.
        auto channel = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
        try {
            out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        } catch (...) {
            return false;
        }
        return true;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            // List values are taken as they are, not divided by 255, so full red is [1, 0, 0].
            out[static_cast<int>(i)] = v[i].get<float>();
        }
        if (v.size() == 3) out.w = 1.0f;
        return true;
    }
    return false;
}

// Keys are [time, values...]; `width` values follow the time.
bool ReadKeys(const json& keys, size_t width, const std::string& what, std::string& error,
              const std::function<void(float, const json&)>& add) {
    if (!keys.is_array()) {
        error = what + " needs a list of keys";
        return false;
    }
    // Starts below zero so that a first key at time 0 passes the order check.
    float last = -1.0f;
    for (const json& k : keys) {
        if (!k.is_array() || k.size() != width + 1 || !k[0].is_number()) {
            error = what + ": a key is [time, " + std::to_string(width) + " value(s)], got " + k.dump();
            return false;
        }
        float t = k[0].get<float>();
        // Equal times are allowed: two keys at the same moment make a value jump there instead of
        // sliding.
        if (t < last) {
            error = what + ": keys go forward in time";
            return false;
        }
        last = t;
        // Keys are handed over as they are read, so those before a bad key have already been
        // added. The callers give up the whole animation when this function returns false.
        add(t, k);
    }
    return true;
}

// Linear interpolation with the ends held: before the first key its value applies, after the last
// key that one does. With keys (0, 0) and (0.5, 10), t = 0.25 gives f = 0.5 and the value 5, while
// t = 0.9 gives 10. Nothing blends from the last key back to the first when an animation repeats.
// `rest` stands in for a missing timeline.
template <class V>
V Sample(const std::vector<std::pair<float, V>>& keys, float t, V rest) {
    if (keys.empty()) return rest;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
            return v0 + (v1 - v0) * f;
        }
    return keys.back().second;
}

// Takes the last key at or before t, without blending. With keys at 0 "open" and 0.9 "closed", t =
// 0.5 gives "open" and t = 0.9 gives "closed". Before the first key the first one applies; null
// means there are no keys. The pointer leads into `keys`, which must outlive its use.
const std::string* Step(const std::vector<std::pair<float, std::string>>& keys, float t) {
    const std::string* value = nullptr;
    for (const auto& [at, name] : keys)
        if (at <= t) value = &name;
    return value ? value : (keys.empty() ? nullptr : &keys.front().second);
}

bool ReadBones(SkeletonData& data, const json& doc, std::string& error) {
    if (!doc.contains("bones")) return true;
    // The comma expression stores the message and then returns false; the readers below report
    // errors the same way.
    if (!doc["bones"].is_array()) return error = "\"bones\" is a list", false;
    for (const json& b : doc["bones"]) {
        SkeletonData::Bone bone;
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string())
            return error = "every bone has a name", false;
        bone.name = b["name"];
        bone.parent = b.value("parent", std::string());
        if (data.BoneIndex(bone.name) >= 0) return error = "bone " + bone.name + " is there twice", false;
        // Looking among the bones read so far forces parents to come first. That rules out cycles
        // and self-parenting, and lets Build() find a parent's object already made.
        if (!bone.parent.empty() && data.BoneIndex(bone.parent) < 0)
            return error = "bone " + bone.name + ": its parent " + bone.parent + " is not a bone before it",
                   false;
        // value() throws when a key is present with the wrong type, and gives the default when it
        // is absent.
        try {
            bone.position = {b.value("x", 0.0f), b.value("y", 0.0f)};
            bone.rotation = b.value("rotation", 0.0f);
            bone.scale = {b.value("scaleX", 1.0f), b.value("scaleY", 1.0f)};
        } catch (const json::exception&) {
            return error = "bone " + bone.name + ": x, y, rotation, scaleX and scaleY are numbers", false;
        }
        data.bones.push_back(bone);
    }
    return true;
}

// Needs the bones to be read already, as a slot must hang on one of them.
bool ReadSlots(SkeletonData& data, const json& doc, std::string& error) {
    if (!doc.contains("slots")) return true;
    if (!doc["slots"].is_array()) return error = "\"slots\" is a list", false;
    for (const json& s : doc["slots"]) {
        SkeletonData::Slot slot;
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("bone") ||
            !s["bone"].is_string())
            return error = "every slot has a name and a bone", false;
        slot.name = s["name"];
        slot.bone = s["bone"];
        if (data.SlotIndex(slot.name) >= 0) return error = "slot " + slot.name + " is there twice", false;
        if (data.BoneIndex(slot.bone) < 0)
            return error = "slot " + slot.name + ": no bone " + slot.bone, false;
        if (s.contains("attachment")) {
            if (!s["attachment"].is_string())
                return error = "slot " + slot.name + ": the attachment is a name", false;
            slot.attachment = s["attachment"];
        }
        if (s.contains("color") && !ReadColor(s["color"], slot.color))
            return error = "slot " + slot.name + ": a colour is \"#RRGGBB[AA]\" or [r, g, b(, a)]", false;
        data.slots.push_back(slot);
    }
    return true;
}

// Fills a local animation and stores it at the very end, so a failed one leaves no entry in the
// data. Bone and slot names are checked here, which is why Sample() can use BoneIndex() without
// testing for -1.
bool ReadAnimation(SkeletonData& data, const std::string& name, const json& a, std::string& error) {
    SkeletonData::Animation anim;
    anim.name = name;
    std::string where = "animation " + name;
    if (!a.is_object()) return error = where + " is an object", false;
    if (a.contains("duration")) {
        // The duration has to be above 0 because Update() subtracts it until the time falls inside
        // one play; with 0 an endless animation would never leave that loop.
        if (!a["duration"].is_number() || a["duration"].get<float>() <= 0.0f)
            return error = where + ": the duration is a number above 0", false;
        anim.duration = a["duration"];
    }
    if (a.contains("bones")) {
        if (!a["bones"].is_object()) return error = where + ": \"bones\" maps bone names to timelines", false;
        for (auto& [bone, t] : a["bones"].items()) {
            if (data.BoneIndex(bone) < 0) return error = where + ": no bone " + bone, false;
            if (!t.is_object()) return error = where + ", bone " + bone + ": a timeline is an object", false;
            SkeletonData::BoneTimeline line;
            std::string w = where + ", bone " + bone;
            for (auto& timeline : t.items()) {
                const std::string& kind = timeline.key();  // a plain name: lambdas may not capture bindings
                const json& keys = timeline.value();
                bool ok = true;
                if (kind == "rotate")
                    ok = ReadKeys(keys, 1, w + " rotate", error, [&](float at, const json& k) {
                        line.rotate.push_back({at, k[1].get<float>()});
                    });
                else if (kind == "translate" || kind == "scale")
                    ok = ReadKeys(keys, 2, w + " " + kind, error, [&](float at, const json& k) {
                        (kind == "scale" ? line.scale : line.translate)
                            .push_back({at, {k[1].get<float>(), k[2].get<float>()}});
                    });
                else
                    return error = w + ": a bone has rotate, translate and scale timelines, not " + kind,
                           false;
                if (!ok) return false;
            }
            anim.bones[bone] = line;
        }
    }
    if (a.contains("slots")) {
        if (!a["slots"].is_object()) return error = where + ": \"slots\" maps slot names to timelines", false;
        for (auto& [slot, t] : a["slots"].items()) {
            if (data.SlotIndex(slot) < 0) return error = where + ": no slot " + slot, false;
            if (!t.is_object()) return error = where + ", slot " + slot + ": a timeline is an object", false;
            SkeletonData::SlotTimeline line;
            std::string w = where + ", slot " + slot;
            for (auto& timeline : t.items()) {
                const std::string& kind = timeline.key();  // a plain name: lambdas may not capture bindings
                const json& keys = timeline.value();
                bool ok = true;
                // The key callback returns nothing and so cannot stop ReadKeys; it raises this
                // flag, and the error is reported once the timeline has been read.
                bool bad = false;
                if (kind == "attachment")
                    ok = ReadKeys(keys, 1, w + " attachment", error, [&](float at, const json& k) {
                        if (!k[1].is_string() && !k[1].is_null()) bad = true;
                        // A null becomes an empty name, which ShowAttachment() takes as hiding
                        // what the slot shows.
                        line.attachment.push_back(
                            {at, k[1].is_string() ? k[1].get<std::string>() : std::string()});
                    });
                else if (kind == "color")
                    ok = ReadKeys(keys, 1, w + " color", error, [&](float at, const json& k) {
                        glm::vec4 c{1.0f};
                        if (!ReadColor(k[1], c)) bad = true;
                        line.color.push_back({at, c});
                    });
                else
                    return error = w + ": a slot has attachment and color timelines, not " + kind, false;
                if (!ok) return false;
                if (bad)
                    return error = w + " " + kind + ": a value is an attachment name (or null) or a colour",
                           false;
            }
            anim.slots[slot] = line;
        }
    }
    if (a.contains("events")) {
        bool bad = false;
        if (!ReadKeys(a["events"], 1, where + " events", error, [&](float at, const json& k) {
                if (!k[1].is_string())
                    bad = true;
                else
                    anim.events.push_back({at, k[1].get<std::string>()});
            }))
            return false;
        if (bad) return error = where + ": an event is [time, name]", false;
    }
    data.animations[name] = std::move(anim);
    return true;
}
}  // namespace

// A linear search by name; -1 means unknown. The index also addresses the player's boneObjects_,
// which is built in the same order.
int SkeletonData::BoneIndex(const std::string& bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

int SkeletonData::SlotIndex(const std::string& slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return static_cast<int>(i);
    return -1;
}

// Pairs have a direction: a mix from "idle" to "wash" says nothing about "wash" to "idle", which
// then uses defaultMix.
float SkeletonData::MixOf(const std::string& from, const std::string& to) const {
    auto it = mixes.find({from, to});
    return it != mixes.end() ? it->second : defaultMix;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string& name, const std::string& text,
                                                     std::string& error) {
    auto parsed = ParseJson(text, error);
    if (!parsed) return nullptr;
    json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("animations") || !doc["animations"].is_object()) {
        error = "needs {\"animations\": {name: animation, ...}}";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    // Slots refer to bones, and the animations below refer to both, so this order must stay.
    if (!ReadBones(*data, doc, error) || !ReadSlots(*data, doc, error)) return nullptr;
    for (auto& [animation, a] : doc["animations"].items())
        if (!ReadAnimation(*data, animation, a, error)) return nullptr;
    if (doc.contains("defaultMix")) {
        if (!doc["defaultMix"].is_number() || doc["defaultMix"].get<float>() < 0.0f) {
            error = "defaultMix is a number of seconds";
            return nullptr;
        }
        data->defaultMix = doc["defaultMix"];
    }
    if (doc.contains("mixes")) {
        for (const json& m : doc["mixes"]) {
            if (!m.is_object() || !m.value("from", json()).is_string() ||
                !m.value("to", json()).is_string() || !m.value("duration", json()).is_number()) {
                error = "a mix is {\"from\": name, \"to\": name, \"duration\": seconds}";
                return nullptr;
            }
            std::string from = m["from"], to = m["to"];
            // Both ends must be animations read above, so mixes cannot be handled before them. If
            // a pair is listed twice, the later duration replaces the earlier.
            if (!data->animations.count(from) || !data->animations.count(to)) {
                error = "the mix from " + from + " to " + to + " names an animation it lacks";
                return nullptr;
            }
            data->mixes[{from, to}] = m["duration"].get<float>();
        }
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

// ---------------------------------------------------------------- the player

bool SkeletonAnimation::HasAnimation(const std::string& animation) const {
    return skeleton && skeleton->animations.count(animation);
}

// Does its work once per skeleton: built_ remembers which one the objects were made for, and
// assigning a different one makes the next call build again.
void SkeletonAnimation::Build() {
    if (!skeleton || built_ == skeleton) return;
    // Set before the work because SetToSetupPose() at the end calls Build() again; that inner call
    // has to return at once or the two would recurse without end.
    built_ = skeleton;
    // Looks for an existing child before making one, so objects prepared beforehand are kept, and
    // names that repeat in the attachment list below do not ask for a second object.
    auto child = [this](GameObject* parent, const std::string& name) {
        if (GameObject* found = parent->FindChild(name)) return found;
        return makeObject ? makeObject(parent, name) : GameObject::Create(name, parent);
    };
    boneObjects_.clear();
    slotObjects_.clear();
    for (const auto& bone : skeleton->bones) {
        // Parents precede their children in the bone list, so the parent's entry is already in
        // boneObjects_. If its object is gone, the bone is put under the player's own object.
        GameObject* parent =
            bone.parent.empty() ? gameObject() : boneObjects_[skeleton->BoneIndex(bone.parent)].Get();
        boneObjects_.emplace_back(child(parent ? parent : gameObject(), bone.name));
    }
    for (const auto& slot : skeleton->slots) {
        GameObject* slotObject = child(boneObjects_[skeleton->BoneIndex(slot.bone)].Get(), slot.name);
        slotObjects_.emplace_back(slotObject);
        // Every attachment any animation shows gets its object, hidden until shown.
        std::vector<std::string> names{slot.attachment};
        for (const auto& [_, anim] : skeleton->animations)
            if (auto it = anim.slots.find(slot.name); it != anim.slots.end())
                for (const auto& [__, a] : it->second.attachment) names.push_back(a);
        for (const auto& n : names)
            if (!n.empty()) child(slotObject, n);
    }
    SetToSetupPose();
}

void SkeletonAnimation::SetToSetupPose() {
    if (!skeleton) return;
    Build();
    playing_ = false;
    current_ = Track{};
    mixDuration_ = mixTime_ = 0.0f;
    // Both lists get placeholders unlike ordinary names and tints. Without them ShowAttachment()
    // and SetSlotColor() could find the value unchanged and skip it, leaving wrong attachments
    // active or onSlotColor uncalled.
    attachments_.assign(skeleton->slots.size(), std::string("\x01"));  // nothing shown yet
    colors_.assign(skeleton->slots.size(), glm::vec4(-1.0f));
    for (size_t i = 0; i < skeleton->slots.size(); ++i) {
        ShowAttachment(i, skeleton->slots[i].attachment);
        SetSlotColor(i, skeleton->slots[i].color);
    }
    // With no current track the sampled offsets are neutral and the blend weight is 1, so the
    // bones land on their setup values.
    ApplyPose();
}

// Starts a track at time 0, either as a cut or as a fade from what is shown now. The fade's source
// is a frozen pose: the old animation does not advance while it fades out.
bool SkeletonAnimation::Play(const std::string& animation, int playCount, float mix) {
    if (!HasAnimation(animation)) return false;
    Build();
    // An explicit mix, 0 included, beats the skeleton's; a negative one asks MixOf(). With no
    // animation before it there is nothing to fade from, and the new one starts at once.
    float duration =
        mix >= 0.0f ? mix : (current_.animation ? skeleton->MixOf(current_.name, animation) : 0.0f);
    if (current_.animation && duration > 0.0f) {
        // This must run before mixTime_ and mixDuration_ are overwritten, since isMixing() and the
        // weight below still describe the old fade.
        mixFrom_ = isMixing() ? mixFrom_ : Sample(current_);
        if (isMixing()) {
            // Fading again while fading: start from where the blend is now.
            auto to = Sample(current_);
            float w = mixTime_ / mixDuration_;
            for (size_t i = 0; i < mixFrom_.size(); ++i) {
                // Folds the unfinished fade into one pose. Fading from 0 to 20 degrees and
                // interrupted at w = 0.25, the bone stands at 0 + 20 * 0.25 = 5, and the new fade
                // starts there without a jump.
                mixFrom_[i].rotation += (to[i].rotation - mixFrom_[i].rotation) * w;
                mixFrom_[i].translate += (to[i].translate - mixFrom_[i].translate) * w;
                mixFrom_[i].scale += (to[i].scale - mixFrom_[i].scale) * w;
            }
        }
        // colors_ holds the tints as last set, already blended, so no folding is needed here.
        mixFromColors_ = colors_;
        mixTime_ = 0.0f;
        mixDuration_ = duration;
    } else {
        mixTime_ = mixDuration_ = 0.0f;
    }
    // A negative play count is raised to 0, which means for ever.
    current_ = Track{&skeleton->animations.at(animation), animation, 0.0f, 0, std::max(0, playCount)};
    playing_ = true;
    // FireEvents() leaves out its lower bound, so starting at -1 lets an event keyed at 0 fire
    // now. The next Update() starts from 0 and does not fire it again.
    FireEvents(-1.0f, 0.0f);
    ApplyPose();
    return true;
}

// current_ is kept, so a later Play() can still fade from the held pose.
void SkeletonAnimation::Stop() {
    playing_ = false;
}

void SkeletonAnimation::OnEnable() {
    Build();
    // The default starts only if there is no current track. After Stop() or a finished animation
    // the track is still set, so enabling the component again does not restart anything.
    if (!playing_ && !current_.animation && skeleton && !skeleton->defaultAnimation.empty())
        Play(skeleton->defaultAnimation, 0);
}

std::vector<SkeletonAnimation::BonePose> SkeletonAnimation::Sample(const Track& track) const {
    // Bones without a timeline keep the neutral offsets: 0 degrees, no translation, scale 1.
    std::vector<BonePose> pose(skeleton->bones.size());
    if (!track.animation) return pose;
    for (const auto& [bone, line] : track.animation->bones) {
        BonePose& p = pose[static_cast<size_t>(skeleton->BoneIndex(bone))];
        // The qualified name reaches the free function, which this member of the same name would
        // otherwise hide.
        p.rotation = ::engine::Sample(line.rotate, track.time, 0.0f);
        p.translate = ::engine::Sample(line.translate, track.time, glm::vec2(0.0f));
        p.scale = ::engine::Sample(line.scale, track.time, glm::vec2(1.0f));
    }
    return pose;
}

// Combines setup pose, current track and running fade, and writes the result to the objects. It
// advances no time, so calling it again changes nothing. It does nothing until the object list
// matches the skeleton.
void SkeletonAnimation::ApplyPose() {
    if (!skeleton || boneObjects_.size() != skeleton->bones.size()) return;
    std::vector<BonePose> pose = Sample(current_);
    // The weight is the share of the new animation: 0.1 s into a 0.4 s fade gives 0.25, so three
    // quarters still come from mixFrom_. The division is reached only while mixDuration_ is above
    // 0.
    float w = isMixing() ? mixTime_ / mixDuration_ : 1.0f;
    for (size_t i = 0; i < pose.size(); ++i) {
        BonePose p = pose[i];
        if (w < 1.0f && i < mixFrom_.size()) {
            p.rotation = mixFrom_[i].rotation + (p.rotation - mixFrom_[i].rotation) * w;
            p.translate = mixFrom_[i].translate + (p.translate - mixFrom_[i].translate) * w;
            p.scale = mixFrom_[i].scale + (p.scale - mixFrom_[i].scale) * w;
        }
        GameObject* object = boneObjects_[i].Get();
        if (!object) continue;
        const auto& bone = skeleton->bones[i];
        Transform& t = object->transform();
        // Offsets add to the setup position and rotation, while scales multiply. A bone set at y =
        // 40 with a translate key of 4 stands at 44. The object's own z is kept, so depth set
        // elsewhere survives.
        glm::vec2 at = bone.position + p.translate;
        t.localPosition = {at.x, at.y, t.localPosition.z};
        t.SetLocalEulerAngles({0.0f, 0.0f, bone.rotation + p.rotation});
        t.localScale = {bone.scale.x * p.scale.x, bone.scale.y * p.scale.y, 1.0f};
    }
    for (size_t i = 0; i < skeleton->slots.size(); ++i) {
        const auto& slot = skeleton->slots[i];
        std::string attachment = slot.attachment;
        glm::vec4 color = slot.color;
        if (current_.animation)
            if (auto it = current_.animation->slots.find(slot.name); it != current_.animation->slots.end()) {
                // With no keys Step() gives null and the setup attachment stays; a key holding an
                // empty name does replace it and shows nothing.
                if (const std::string* a = Step(it->second.attachment, current_.time)) attachment = *a;
                color = ::engine::Sample(it->second.color, current_.time, slot.color);
            }
        // The tint follows the same weight as the bones; the attachment has no in-between and
        // switches at the start of the fade.
        if (w < 1.0f && i < mixFromColors_.size())
            color = mixFromColors_[i] + (color - mixFromColors_[i]) * w;
        ShowAttachment(i, attachment);
        SetSlotColor(i, color);
    }
}

void SkeletonAnimation::ShowAttachment(size_t slot, const std::string& attachment) {
    // ApplyPose() asks for this on every update, so the children are touched only when the name
    // changes.
    if (attachments_[slot] == attachment) return;
    attachments_[slot] = attachment;
    GameObject* slotObject = slotObjects_[slot].Get();
    if (!slotObject) return;
    // Every child of the slot object is treated as an attachment, so one with another name is
    // switched off here, whoever put it there.
    for (const auto& child : slotObject->children()) child->SetActive(child->name == attachment);
}

void SkeletonAnimation::SetSlotColor(size_t slot, const glm::vec4& color) {
    // During a fade or between colour keys the tint can differ at each update, and the listener is
    // then called each time.
    if (colors_[slot] == color) return;
    // Stored before the call, so a listener that asks SlotColor() gets the new tint.
    colors_[slot] = color;
    if (onSlotColor) onSlotColor(skeleton->slots[slot].name, color);
}

// Fires events later than `from` and up to and including `to`. Leaving out the lower end keeps an
// event on the border of two updates from firing twice.
void SkeletonAnimation::FireEvents(float from, float to) {
    if (!onEvent || !current_.animation) return;
    // A copy, because a listener that calls Play() replaces current_. The name is compared after
    // each key, and the loop leaves before reading further into the old animation's events.
    std::string playing = current_.name;
    for (const auto& [at, name] : current_.animation->events) {
        if (at > from && at <= to) onEvent(name);
        if (current_.name != playing) return;  // a listener started another animation
    }
}

void SkeletonAnimation::Update() {
    if (!playing_ || !current_.animation) return;
    float dt = Time::deltaTime() * timeScale;
    // Capped at the full duration, where isMixing() turns false and the weight becomes 1.
    if (isMixing()) mixTime_ = std::min(mixDuration_, mixTime_ + dt);
    const float duration = current_.animation->duration;
    float from = current_.time;
    current_.time += dt;
    std::string playing = current_.name;
    // One pass per finished play, so a long frame can complete several. With duration 1, time 0.9
    // and dt 0.3, events in (0.9, 1] fire, a play is counted, and the time goes on from 0.2. A
    // listener that stops playback ends the loop.
    while (current_.time >= duration && playing_ && current_.name == playing) {
        FireEvents(from, duration);
        // A listener has started another animation, and Play() has already posed it; going on
        // would count this play against the new track.
        if (current_.name != playing) return;
        ++current_.plays;
        if (current_.playCount != 0 && current_.plays >= current_.playCount) {
            playing_ = false;
            // The time is pinned to the end so that the last pose is held, not one past the
            // duration.
            current_.time = duration;
            // Posing comes before onComplete and nothing follows it, so an animation started by
            // the listener is left untouched.
            ApplyPose();
            if (onComplete) onComplete(playing);
            return;
        }
        current_.time -= duration;
        // The next play starts over, and -1 lets events keyed at 0 fire again with each repeat.
        from = -1.0f;
    }
    FireEvents(from, current_.time);
    ApplyPose();
}

// The size check covers a skeleton that is assigned but not built yet, when the names are known
// but the objects are not. The three lookups below guard their lists the same way.
GameObject* SkeletonAnimation::BoneObject(const std::string& bone) const {
    int i = skeleton ? skeleton->BoneIndex(bone) : -1;
    return i >= 0 && static_cast<size_t>(i) < boneObjects_.size() ? boneObjects_[static_cast<size_t>(i)].Get()
                                                                  : nullptr;
}

GameObject* SkeletonAnimation::SlotObject(const std::string& slot) const {
    int i = skeleton ? skeleton->SlotIndex(slot) : -1;
    return i >= 0 && static_cast<size_t>(i) < slotObjects_.size() ? slotObjects_[static_cast<size_t>(i)].Get()
                                                                  : nullptr;
}

std::string SkeletonAnimation::SlotAttachment(const std::string& slot) const {
    int i = skeleton ? skeleton->SlotIndex(slot) : -1;
    return i >= 0 && static_cast<size_t>(i) < attachments_.size() ? attachments_[static_cast<size_t>(i)]
                                                                  : std::string();
}

// An unknown slot, or one not built yet, reads as opaque white.
glm::vec4 SkeletonAnimation::SlotColor(const std::string& slot) const {
    int i = skeleton ? skeleton->SlotIndex(slot) : -1;
    return i >= 0 && static_cast<size_t>(i) < colors_.size() ? colors_[static_cast<size_t>(i)]
                                                             : glm::vec4(1.0f);
}

}  // namespace engine
