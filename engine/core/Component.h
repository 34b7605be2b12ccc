#pragma once
#include <string>
#include <vector>

#include "Object.h"
#include "Routine.h"

namespace engine {

class GameObject;
class Transform;
// Contact types belong to the physics module; components only see them by reference.
class Collider;
class Collision;
class Collider2D;
class Collision2D;

// Behaviour attached to a game object. The frame loop calls the lifecycle methods:
// Awake once when the object first becomes active, OnEnable/OnDisable as it is switched,
// Start before its first Update, then FixedUpdate, Update and LateUpdate each frame, and
// OnDestroy when it goes.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs a timed sequence owned by this component. It stops when the component is destroyed or its
    // object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame loop calls these only on components that override them: the empty versions here tell
    // it, on their first call, to stop calling. An override therefore never calls them.
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // 3D contacts and triggers (delivered after the physics step).
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(Collision& collision) {}
    virtual void OnCollisionExit(Collision& collision) {}
    // 2D contacts and sensors.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(Collision2D& collision) {}
    virtual void OnCollisionExit2D(Collision2D& collision) {}
    // Pointer on this object's collider (press, held drag, release, release over it after a press on it).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    void DoDestroy() override;

private:
    friend class GameObject;
    friend class FrameLoop;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool queuedToStart_ = false;  // on the frame loop's list of components waiting for Start
    bool wantsFixedUpdate_ = true;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
};

}  // namespace engine

#include "GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
}  // namespace engine
