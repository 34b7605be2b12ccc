/*
 * Builds a clip of keyed tracks and timed events from JSON text, and samples a track at a given
 * time. Load goes through the typed resource cache, whose loader calls FromJson with the last part
 * of the path as the clip's name. FromJson gives a whole clip or null, never a partly filled one.
 * Keys stay in document order, and Evaluate counts on that order being ascending.
 */
#include "AnimationClip.h"

#include <map>
#include <nlohmann/json.hpp>

#include "AnimDocuments.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

// Before the first key and after the last the end values hold, and a track without keys gives
// zero. With keys 0 at 0 s and 0.05 at 0.6 s, t = 0.3 gives u = 0.5 and so 0.025.
glm::vec3 AnimationTrack::Evaluate(float t) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Two keys at one time inside a track make a jump: that exact time gives the first one's
        // value, and anything later starts from the second's.
        if (t <= keys[i].first) {
            auto& [t0, v0] = keys[i - 1];
            auto& [t1, v1] = keys[i];
            float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
            return v0 + (v1 - v0) * u;
        }
    }
    return keys.back().second;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& name, const std::string& text,
                                                       std::string& error) {
    using nlohmann::json;
    try {
        auto parsed = engine::ParseJson(text, error);
        if (!parsed) return nullptr;
        const json& doc = *parsed;
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = doc.value("length", 1.0f);
        clip->frameRate = doc.value("frameRate", 30.0f);
        clip->loop = doc.value("loop", false);
        // The animator wraps looping time by subtracting the length until it fits, which would
        // never end with a length of zero.
        if (clip->length <= 0 || clip->frameRate <= 0) {
            error = "length and frameRate must be above 0";
            return nullptr;
        }
        for (auto& e : doc.value("events", json::array()))
            clip->events.push_back({e.at("time").get<float>(), e.at("function").get<std::string>(), e.value("param", "")});
        static const std::map<std::string, AnimationTrack::Property> props = {
            {"position", AnimationTrack::Property::Position},
            {"rotation", AnimationTrack::Property::Rotation},
            {"scale", AnimationTrack::Property::Scale}};
        for (auto& t : doc.value("tracks", json::array())) {
            AnimationTrack track;
            track.path = t.value("path", "");
            auto prop = props.find(t.at("property").get<std::string>());
            if (prop == props.end()) {
                error = "unknown track property " + t.at("property").get<std::string>();
                return nullptr;
            }
            track.property = prop->second;
            // A key is [seconds, [x, y, z]]. `at` throws when an element is missing, and the catch
            // below turns that into null with the reason in `error`.
            for (auto& k : t.at("keys")) {
                auto v = k.at(1);
                track.keys.push_back({k.at(0).get<float>(), {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()}});
            }
            clip->tracks.push_back(std::move(track));
        }
        return clip;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& resourcePath) {
    return LoadAnimDocument<AnimationClip>(resourcePath, "clip");
}

}  // namespace engine
