/*
 * Reads a list of layer switches from an animator document and applies them as weights on entering
 * the state. Nothing is undone on leaving: layers not listed keep their weight, and a layer listed
 * twice takes the last entry.
 */
#include "ControlLayerBehaviour.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"

void ControlLayerBehaviour::OnStateEnter(engine::Animator& animator, const std::string&, int) {
    for (const LayerEnable& l : layers) animator.SetLayerWeight(l.layerID, l.enable ? 1.0f : 0.0f);
}

std::shared_ptr<engine::StateMachineBehaviour> ControlLayerBehaviour::FromFields(const nlohmann::json& fields,
                                                                                 std::string& error) {
    auto behaviour = std::make_shared<ControlLayerBehaviour>();
    const auto list = fields.find("layers");
    // A missing list is valid and gives a behaviour that changes nothing.
    if (list == fields.end()) return behaviour;
    if (!list->is_array()) {
        error = "ControlLayerBehaviour.layers is not a list";
        return nullptr;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        auto id = entry.find("layerID");
        // The order of these checks matters: id is followed only once it is known to exist, and
        // "enable" is looked up only when present. One bad entry rejects the whole behaviour.
        if (!entry.is_object() || id == entry.end() || !id->is_number_integer() ||
            (entry.contains("enable") && !entry["enable"].is_boolean())) {
            error = "ControlLayerBehaviour.layers[" + std::to_string(i) +
                    "] needs an integer layerID and a bool enable";
            return nullptr;
        }
        behaviour->layers.push_back({id->get<int>(), entry.value("enable", false)});
    }
    return behaviour;
}

void ControlLayerBehaviour::Register() {
    engine::StateMachineBehaviour::Register("ControlLayerBehaviour", &ControlLayerBehaviour::FromFields);
}
