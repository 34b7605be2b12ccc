/*
 * Parses an animator document into a base state machine plus numbered layers, and finds states,
 * layer indices and clips in the result. The top level of the document and the entries under
 * "layers" pass through the same reader, which stops at the first error. Follow-up states and
 * transition ends are checked while loading, so later lookups can rely on those links. Clips are
 * found by state name, with overrides ahead of the state's own clip.
 */
#include "AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "AnimDocuments.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

// The first state wins when a name occurs twice. The pointer leads into the vector, so it holds
// only until that vector is changed or destroyed.
const State* FindIn(const std::vector<State>& states, const std::string& stateName) {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// Reads the states, default state and transitions of one layer; false and `error` when malformed.
bool ReadLayer(const nlohmann::json& doc, AnimatorController::Layer& layer, std::string& error) {
    using nlohmann::json;
    // at() throws when "states" or a state's name is missing; FromJson catches that and turns it
    // into its error text.
    for (auto& s : doc.at("states")) {
        State state{s.at("name").get<std::string>(),
                    s.value("clip", ""),
                    s.value("next", ""),
                    s.value("speed", 1.0f),
                    {}};
        for (auto& b : s.value("behaviours", json::array())) {
            std::string type = b.at("type").get<std::string>();
            auto behaviour = StateMachineBehaviour::Create(type, b, error);
            if (!behaviour) {
                error = "state " + state.name + ": " + error;
                return false;
            }
            state.behaviours.push_back(std::move(behaviour));
        }
        layer.states.push_back(std::move(state));
    }
    // Without an explicit default the first listed state is taken; a layer with no states gets an
    // empty name.
    layer.defaultState = doc.value("defaultState", layer.states.empty() ? "" : layer.states.front().name);
    for (auto& t : doc.value("transitions", json::array())) {
        Transition tr;
        tr.from = t.value("from", "*");
        tr.to = t.at("to").get<std::string>();
        tr.trigger = t.value("trigger", "");
        tr.boolName = t.value("bool", "");
        tr.boolValue = t.value("value", true);
        layer.transitions.push_back(tr);
    }
    // Links are checked after the whole layer is read, so a state may follow on to one listed
    // further down.
    for (auto& s : layer.states)
        if (!s.next.empty() && !layer.FindState(s.next)) {
            error = "state " + s.name + " follows on to unknown state " + s.next;
            return false;
        }
    // "*" is accepted as an origin but not as a target, which has to be a state of this same
    // layer.
    for (auto& t : layer.transitions)
        if (!layer.FindState(t.to) || (t.from != "*" && !layer.FindState(t.from))) {
            error = "a transition names an unknown state (" + t.from + " -> " + t.to + ")";
            return false;
        }
    return true;
}
}  // namespace

const AnimatorController::State* AnimatorController::Layer::FindState(const std::string& stateName) const {
    return FindIn(states, stateName);
}

const AnimatorController::State* AnimatorController::FindState(const std::string& stateName) const {
    return FindIn(states, stateName);
}

const AnimatorController::State* AnimatorController::FindState(const std::string& stateName,
                                                               int layer) const {
    if (layer == 0) return FindState(stateName);
    if (layer < 0 || layer >= layerCount()) return nullptr;
    // Layer numbers run one ahead of the vector index because the base layer is stored outside it:
    // layer 2 is layers[1].
    return layers[static_cast<size_t>(layer - 1)].FindState(stateName);
}

int AnimatorController::GetLayerIndex(const std::string& layerName) const {
    if (layerName == "Base Layer") return 0;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i) + 1;
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& name,
                                                                 const std::string& text,
                                                                 std::string& error) {
    using nlohmann::json;
    try {
        auto parsed = engine::ParseJson(text, error);
        if (!parsed) return nullptr;
        const json& doc = *parsed;
        auto c = std::make_shared<AnimatorController>();
        c->name = name;
        Layer base;
        if (!ReadLayer(doc, base, error)) return nullptr;
        c->defaultState = std::move(base.defaultState);
        c->states = std::move(base.states);
        c->transitions = std::move(base.transitions);
        for (auto& l : doc.value("layers", json::array())) {
            Layer layer;
            // layerCount() is the number this layer is about to get, since it is pushed further
            // down: the first layer, if unnamed, becomes "Layer 1".
            layer.name = l.value("name", "Layer " + std::to_string(c->layerCount()));
            layer.weight = l.value("weight", 0.0f);
            if (!ReadLayer(l, layer, error)) {
                error = "layer " + layer.name + ": " + error;
                return nullptr;
            }
            c->layers.push_back(std::move(layer));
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

std::shared_ptr<AnimationClip> AnimatorOverrideController::Get(const std::string& stateName,
                                                               int layer) const {
    // Overrides are keyed by state name alone, so one applies whichever layer is asked for. A null
    // override counts as not set and falls through to the base controller.
    if (auto it = clips_.find(stateName); it != clips_.end() && it->second) return it->second;
    if (!base_) return nullptr;
    const auto* state = base_->FindState(stateName, layer);
    if (!state || state->clip.empty()) return nullptr;
    return AnimationClip::Load("Clips/" + state->clip);
}

}  // namespace engine
