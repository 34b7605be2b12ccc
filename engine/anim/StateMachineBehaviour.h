#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class Animator;

// Code attached to an animator state: the animator calls it when the state is entered, on whichever
// layer the state belongs to. The engine has no behaviour types of its own; the game registers them by
// name so animator documents can list them under a state's "behaviours".
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    // The state has just become its layer's current state (its first pose is already applied).
    virtual void OnStateEnter(Animator& animator, const std::string& stateName, int layerIndex) = 0;

    // Builds a behaviour from its document fields; nullptr and `error` naming the field when malformed.
    using Factory = std::function<std::shared_ptr<StateMachineBehaviour>(const nlohmann::json& fields,
                                                                         std::string& error)>;
    static void Register(const std::string& type, Factory factory);
    // nullptr and `error` when the type is unknown or its fields are malformed.
    static std::shared_ptr<StateMachineBehaviour> Create(const std::string& type,
                                                         const nlohmann::json& fields, std::string& error);
};

}  // namespace engine
