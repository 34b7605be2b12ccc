#pragma once
#include "ComponentRegistry.h"
#include "GameObject.h"
#include "SceneManager.h"

namespace engine {

// Base of a scene component of which one instance exists: it registers itself when created and
// getInstance() returns it (nullptr when none lives).
template <class T>
class Singleton : public Component {
public:
    static T* getInstance() { return instance_.Get(); }

protected:
    Singleton() = default;
    ~Singleton() override = default;
    void Awake() override { instance_ = Handle<T>(static_cast<T*>(this)); }

private:
    static inline Handle<T> instance_;
};

// Base of a process-wide service created on demand: when none exists, getInstance() creates an object
// named "[ClassName]" carrying the component, which survives scene loads.
template <class T>
class GameSingleton : public Component {
public:
    static T* getInstance() {
        if (T* existing = instance_.Get()) return existing;
        GameObject* holder = GameObject::CreateIn(SceneManager::DontDestroyOnLoadScene(), "[" + TypeName<T>() + "]");
        T* created = holder->AddComponent<T>();
        instance_ = Handle<T>(created);
        return created;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

protected:
    GameSingleton() = default;
    ~GameSingleton() override = default;
    void Awake() override {
        if (!instance_) instance_ = Handle<T>(static_cast<T*>(this));
    }

private:
    static inline Handle<T> instance_;
};

}  // namespace engine
