/*
 * Builds state machines from documents and decides which clip a state plays. FromJson reads the
 * states, then the transitions, and then rejects the document if a next, from or to names no
 * listed state. Get on the override layer lets a stored clip take the place of the one the state
 * names, and Animator asks it for a clip on each state change.
 */
#include "AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "AnimDocuments.h"
#include "engine/core/Log.h"

namespace engine {

// Names are compared in order, so the first of two equal ones wins. The pointer aims into states
// and holds only until that vector changes.
const AnimatorController::State* AnimatorController::FindState(const std::string& stateName) const {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& name, const std::string& text,
                                                                 std::string& error) {
    using nlohmann::json;
    try {
        json doc = json::parse(text);
        auto c = std::make_shared<AnimatorController>();
        c->name = name;
        for (auto& s : doc.at("states"))
            c->states.push_back({s.at("name").get<std::string>(), s.value("clip", ""), s.value("next", ""),
                                 s.value("speed", 1.0f)});
        c->defaultState = doc.value("defaultState", c->states.empty() ? "" : c->states.front().name);
        for (auto& t : doc.value("transitions", json::array())) {
            Transition tr;
            tr.from = t.value("from", "*");
            tr.to = t.at("to").get<std::string>();
            tr.trigger = t.value("trigger", "");
            tr.boolName = t.value("bool", "");
            tr.boolValue = t.value("value", true);
            c->transitions.push_back(tr);
        }
        // Checked after the read, because a state may follow on to one listed further down.
        for (auto& s : c->states)
            if (!s.next.empty() && !c->FindState(s.next)) {
                error = "state " + s.name + " follows on to unknown state " + s.next;
                return nullptr;
            }
        for (auto& t : c->transitions)
            if (!c->FindState(t.to) || (t.from != "*" && !c->FindState(t.from))) {
                error = "a transition names an unknown state (" + t.from + " -> " + t.to + ")";
                return nullptr;
            }
        return c;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
    return LoadAnimDocument<AnimatorController>(resourcePath, "animator");
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::Get(const std::string& stateName) const {
    // A null stored clip counts as no override and falls through to the default.
    if (auto it = clips_.find(stateName); it != clips_.end() && it->second) return it->second;
    if (!base_) return nullptr;
    const auto* state = base_->FindState(stateName);
    if (!state || state->clip.empty()) return nullptr;
    return AnimationClip::Load("Clips/" + state->clip);
}

}  // namespace engine
