/*
 * Runs delayed calls, grouped by owner: items holds one pair per owner key, and each Item keeps
 * four lists in step, so one index means the wait, the call, the owner handle and the serial of
 * the same entry. Add appends, the Remove methods erase or clear, and Update counts the waits down
 * by the frame time and calls what is due. Owners and entries draw serials from one rising
 * counter, which lets Update find its place again after a callback has changed the lists.
 */
#include "Timer.h"

#include <algorithm>

#include "engine/core/Time.h"

void Timer::Item::Erase(size_t index) {
    times_.erase(times_.begin() + static_cast<std::ptrdiff_t>(index));
    actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(index));
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index));
    serials_.erase(serials_.begin() + static_cast<std::ptrdiff_t>(index));
}

Timer::Item* Timer::Find(int key) {
    for (auto& pair : items)
        if (pair.first == key) return &pair.second;
    return nullptr;
}

const Timer::Item* Timer::Find(int key) const {
    for (const auto& pair : items)
        if (pair.first == key) return &pair.second;
    return nullptr;
}

std::string Timer::Add(const TimerAction& action, float time, engine::Component* obj) {
    // Without an owner the call belongs to the timer itself.
    engine::Component* owner = obj ? obj : this;
    int key = KeyOf(owner);
    Item* item = Find(key);
    if (!item) {
        items.emplace_back(key, Item{});
        item = &items.back().second;
        // New pairs go to the back with a higher serial than those before them, an order Update
        // relies on.
        item->serial_ = nextSerial_++;
    }
    item->times_.push_back(time);
    item->actions.push_back(action);
    item->nodes.emplace_back(owner);
    item->serials_.push_back(nextSerial_++);
    return action.name();
}

// Takes out the oldest match only; the same call added twice needs two removals.
template <class Match>
void Timer::RemoveFirst(engine::Component* obj, Match match) {
    Item* item = Find(KeyOf(obj));
    if (!item) return;
    for (size_t i = 0; i < item->actions.size(); ++i)
        if (match(item->actions[i])) {
            item->Erase(i);
            return;
        }
}

void Timer::Remove(const TimerAction& action, engine::Component* obj) {
    RemoveFirst(obj, [&](const TimerAction& a) { return a == action; });
}

void Timer::Remove(const std::string& actionName, engine::Component* obj) {
    RemoveFirst(obj, [&](const TimerAction& a) { return a.name() == actionName; });
}

void Timer::RemoveAll(engine::Component* obj) {
    if (Item* item = Find(KeyOf(obj))) {
        // Empties the lists but keeps the pair, which Update drops if it is still empty by then.
        item->times_.clear();
        item->actions.clear();
        item->nodes.clear();
        item->serials_.clear();
    }
}

int Timer::PendingCount(engine::Component* obj) const {
    const Item* item = Find(KeyOf(obj));
    return item ? static_cast<int>(item->times_.size()) : 0;
}

void Timer::Update() {
    float dt = engine::Time::deltaTime();
    // Calls registered from here on (by the callbacks) are counted down this frame but run on a
    // later one, so a call that re-registers itself with no wait cannot spin for ever.
    const uint64_t registeredBefore = nextSerial_;
    uint64_t lastPair = 0;
    for (;;) {
        // Owners in order of first use; pairs are walked by serial since callbacks may add or remove them.
        auto next = std::find_if(items.begin(), items.end(),
                                 [&](const auto& pair) { return pair.second.serial_ > lastPair; });
        if (next == items.end()) break;
        const int key = next->first;
        lastPair = next->second.serial_;

        uint64_t lastEntry = 0;
        for (;;) {
            // Looked up afresh on each pass, since a callback may have changed items.
            Item* item = Find(key);
            if (!item || item->serial_ != lastPair) break;  // removed by a callback
            // The serials rise along the list, since Add appends and Erase keeps the order, so the
            // binary search finds the next entry not yet visited.
            auto at = std::upper_bound(item->serials_.begin(), item->serials_.end(), lastEntry);
            if (at == item->serials_.end()) break;
            size_t i = static_cast<size_t>(at - item->serials_.begin());
            lastEntry = item->serials_[i];
            if (!item->actions[i]) {
                item->Erase(i);
                continue;
            }
            item->times_[i] -= dt;
            // With a wait of 0.05 and frames of 0.016 the rest is 0.034, 0.018, 0.002 and then
            // below zero, so the call runs on the fourth frame.
            if (item->times_[i] > 0.0f || lastEntry >= registeredBefore) continue;
            TimerAction action = item->actions[i];
            engine::Handle<engine::Component> node = item->nodes[i];
            item->Erase(i);  // before the call, so the callback sees the lists without it
            engine::Component* owner = node.Get();
            // A due call whose owner is gone or inactive is dropped, not kept for later.
            if (owner && owner->isActiveAndEnabled()) action();
        }

        auto pair = std::find_if(items.begin(), items.end(), [&](const auto& p) {
            return p.first == key && p.second.serial_ == lastPair;
        });
        if (pair != items.end() && pair->second.times_.empty()) items.erase(pair);
    }
}
