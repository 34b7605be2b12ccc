#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TimerAction.h"
#include "engine/core/Singleton.h"

// Delayed calls, counted down in frame time and owned by components: a call whose owner is gone
// or disabled when it falls due is dropped. One process-wide instance, made on first use.
class Timer : public engine::GameSingleton<Timer> {
public:
    // The pending calls of one owner, in order of registration (three lists side by side).
    struct Item {
        std::vector<float> times_;  // seconds still to wait
        std::vector<TimerAction> actions;
        std::vector<engine::Handle<engine::Component>> nodes;  // the owner

    private:
        friend class Timer;
        std::vector<uint64_t>
            serials_;  // registration order, so the walk survives callbacks changing the lists
        uint64_t serial_ = 0;
        void Erase(size_t index);
    };

    // One pair per owner (owner key = instance id of the owner), in order of first use.
    std::vector<std::pair<int, Item>> items;

    // Runs `action` after `time` seconds, owned by `obj` (by the Timer when null). Returns the
    // callback's method name.
    std::string Add(const TimerAction& action, float time, engine::Component* obj = nullptr);
    // Cancel the first pending call of that owner equal to `action` / whose method is `actionName`.
    void Remove(const TimerAction& action, engine::Component* obj = nullptr);
    void Remove(const std::string& actionName, engine::Component* obj = nullptr);
    // Cancels every pending call of that owner.
    void RemoveAll(engine::Component* obj = nullptr);
    // Pending calls of that owner.
    int PendingCount(engine::Component* obj = nullptr) const;

    void Update() override;

private:
    int KeyOf(engine::Component* obj) const { return obj ? obj->GetInstanceID() : GetInstanceID(); }
    Item* Find(int key);
    const Item* Find(int key) const;
    template <class Match>
    void RemoveFirst(engine::Component* obj, Match match);

    uint64_t nextSerial_ = 1;
};
