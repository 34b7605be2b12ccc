#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

// One layer switched by ControlLayerBehaviour.
struct LayerEnable {
    int layerID = 0;
    bool enable = false;
};

// On an animator state: as the state is entered, each listed animation layer gets weight 1 when
// `enable`, else 0. Animator documents list it as
//   "behaviours": [{"type": "ControlLayerBehaviour", "layers": [{"layerID": 1, "enable": true}]}]
class ControlLayerBehaviour : public engine::StateMachineBehaviour {
public:
    std::vector<LayerEnable> layers;

    void OnStateEnter(engine::Animator& animator, const std::string& stateName, int layerIndex) override;

    // nullptr and `error` naming the entry when "layers" is malformed.
    static std::shared_ptr<engine::StateMachineBehaviour> FromFields(const nlohmann::json& fields,
                                                                     std::string& error);
    // Makes the type known to animator documents; once is enough.
    static void Register();
};
