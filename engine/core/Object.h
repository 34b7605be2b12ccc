#pragma once
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a scene: game objects and their components.
// Objects are owned by shared pointers inside the scene tree; everybody else holds a Handle.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    // True once Destroy() has been asked for, even before the end of the frame removes it.
    bool IsDestroyed() const { return destroyed_; }

    // Removes a game object (with its children and components) or a component at the end of the
    // frame; with a delay, after that many seconds of game time.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Removes at once. Only for tear-down and tests.
    static void DestroyImmediate(Object* object);

protected:
    Object();
    virtual void DoDestroy() = 0;  // immediate removal, implemented by each kind
    friend class FrameLoop;
    friend class GameObject;
    bool destroyed_ = false;

private:
    int instanceId_;
};

// A weak reference to an Object. Turns empty once the object is destroyed (or asked to be).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) {  // NOLINT: implicit on purpose, a handle is taken from a plain pointer
        if (object) ptr_ = std::static_pointer_cast<T>(object->shared_from_this());
        raw_ = object;
    }
    // The object while it lives and is not asked to go. Objects live on the main thread only, so
    // checking the weak reference is enough; it need not be locked.
    T* Get() const { return raw_ && !ptr_.expired() && !raw_->IsDestroyed() ? raw_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    void Reset() {
        ptr_.reset();
        raw_ = nullptr;
    }

private:
    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr;
};

}  // namespace engine
