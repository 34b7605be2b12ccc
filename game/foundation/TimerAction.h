#pragma once
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

// A delayed call's callback with an identity and a method name. Bound to a member function
// (TIMER_METHOD / Bind), two actions are equal when they call the same method on the same object,
// and the name is the method's. Made from any other callable, an action equals only its own
// copies; its name is the one given (empty by default).
class TimerAction {
public:
    TimerAction() = default;
    TimerAction(std::string name, std::function<void()> call);
    template <class F>
    requires std::invocable<F&> &&
        (!std::same_as<std::decay_t<F>, TimerAction>)&&(!std::same_as<std::decay_t<F>, std::function<void()>>)
            TimerAction(F&& call)  // NOLINT: implicit, so a lambda can be passed where an action is expected
        : TimerAction(std::string(), std::function<void()>(std::forward<F>(call))) {}
    TimerAction(std::function<void()> call)  // NOLINT: implicit for the same reason
        : TimerAction(std::string(), std::move(call)) {}

    // `object->*method`. When the object is an engine object the call is skipped once it is destroyed.
    template <class C>
    static TimerAction Bind(C* object, void (C::*method)(), std::string name) {
        return Make(object, method, std::move(name));
    }
    template <class C>
    static TimerAction Bind(C* object, void (C::*method)() const, std::string name) {
        return Make(object, method, std::move(name));
    }

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()() const {
        if (call_) call_();
    }
    bool operator==(const TimerAction& other) const;

private:
    template <class C, class M>
    static TimerAction Make(C* object, M method, std::string name) {
        TimerAction action;
        action.name_ = std::move(name);
        action.object_ = object;
        action.methodKey_ = typeid(M).name();
        action.methodKey_.append(reinterpret_cast<const char*>(&method), sizeof method);
        if (!object) return action;
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            engine::Handle<C> alive(object);
            action.call_ = [alive, object, method] {
                if (alive) (object->*method)();
            };
        } else {
            action.call_ = [object, method] { (object->*method)(); };
        }
        return action;
    }

    std::function<void()> call_;
    std::string name_;
    const void* object_ = nullptr;  // bound actions: the object and the method
    std::string methodKey_;
    uint64_t token_ = 0;  // other actions: shared by copies only
};

// TIMER_METHOD(this, CatController, TryPlayToy) binds CatController::TryPlayToy on `this`, named
// "TryPlayToy".
#define TIMER_METHOD(object, Class, Method) TimerAction::Bind<Class>(object, &Class::Method, #Method)
