/*
 * Switches a component on and off and takes it down, keeping its callbacks paired. enabledCalled_
 * records an OnEnable still owed its OnDisable, and both SetEnabled and DoDestroy consult it.
 * Routines go to the scheduler with this component as their owner.
 */
#include "Component.h"

#include "FrameLoop.h"
#include "Transform.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no callback runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyed()) return;
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        if (!enabledCalled_) {
            // Set before the callback, so an OnEnable that switches the component off again still
            // gets its OnDisable.
            enabledCalled_ = true;
            FrameLoop::NoteEnabled(this);
            OnEnable();
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject_ && !gameObject_->IsDestroyed() &&
           gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(std::move(routine), this);
}
void Component::StopRoutine(const RoutineHandle& handle) {
    RoutineScheduler::Stop(handle);
}
void Component::StopAllRoutines() {
    RoutineScheduler::StopAllOf(this);
}

void Component::DoDestroy() {
    if (destroyed_ && !gameObject_) return;
    // Erasing the object's entry below may drop the last other owner; this reference keeps the
    // component alive until the function returns.
    auto keep = shared_from_this();
    destroyed_ = true;
    // Tells the frame loop to purge its lists after the destroy queue has run.
    FrameLoop::NoteComponentGone();
    RoutineScheduler::StopAllOf(this);
    if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    if (gameObject_) {
        auto& list = gameObject_->components_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == this) {
                list.erase(it);
                break;
            }
    }
    gameObject_ = nullptr;
}

}  // namespace engine
