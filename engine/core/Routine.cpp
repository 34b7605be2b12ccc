#include "Routine.h"

#include <algorithm>
#include <vector>

#include "Component.h"
#include "Log.h"
#include "Time.h"

namespace engine {
namespace {

struct Entry {
    uint64_t id;
    Routine::Handle root;
    Handle<Component> owner;
    bool owned;
    bool stopped = false;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
uint64_t g_nextId = 1;

// The innermost routine that is waiting: the one to check and resume.
Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().wait == Routine::Wait::Child && h.promise().child) h = h.promise().child;
    return h;
}

bool Ready(Routine::promise_type& p, bool endOfFrame) {
    switch (p.wait) {
        case Routine::Wait::None: return !endOfFrame;
        case Routine::Wait::Seconds: return !endOfFrame && Time::time() >= p.until;
        case Routine::Wait::RealSeconds: return !endOfFrame && Time::unscaledTime() >= p.until;
        case Routine::Wait::NextFrame: return !endOfFrame && Time::frameCount() > p.frame;
        case Routine::Wait::EndOfFrame: return endOfFrame;
        case Routine::Wait::Until: return !endOfFrame && (!p.condition || p.condition());
        case Routine::Wait::Child: return false;
    }
    return false;
}

void DestroyChain(Routine::Handle h) {
    // Each awaited child is owned by its parent's frame (a temporary in the co_await), so destroying
    // the root destroys the whole chain.
    if (h) h.destroy();
}

// Resumes `h` and, whenever the resumed routine finishes, its parent too. Returns true when the
// root is finished.
bool ResumeChain(Routine::Handle root, Routine::Handle h) {
    for (;;) {
        h.promise().wait = Routine::Wait::None;
        h.resume();
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                Log::Error(std::string("a timed sequence failed: ") + e.what());
            } catch (...) {
                Log::Error("a timed sequence failed");
            }
            return true;
        }
        if (!h.done()) {
            // Suspended again; if it began awaiting a finished child, the await_ready already skipped it.
            return false;
        }
        if (h == root) return true;
        // Find the parent that awaits h and continue it.
        Routine::Handle parent = root;
        while (parent.promise().child && parent.promise().child != h) parent = parent.promise().child;
        parent.promise().child = {};
        h = parent;
    }
}

}  // namespace

void Routine::await_suspend(Handle parent) noexcept {
    parent.promise().wait = Wait::Child;
    parent.promise().child = handle_;
    // Run the child at once up to its first wait, as a started routine would.
    handle_.promise().wait = Wait::None;
    handle_.resume();
    if (handle_.done()) {
        parent.promise().wait = Wait::None;  // resumes next tick
        parent.promise().child = {};
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = realTime ? Routine::Wait::RealSeconds : Routine::Wait::Seconds;
    h.promise().until = (realTime ? Time::unscaledTime() : Time::time()) + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::NextFrame;
    h.promise().frame = Time::frameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::Wait::EndOfFrame; }

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait::Until;
    h.promise().condition = condition;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.valid()) return {};
    if (owner && (owner->IsDestroyed() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
        return {};  // an inactive object cannot start a routine
    }
    Routine::Handle h = routine.release();
    uint64_t id = g_nextId++;
    // Run at once up to the first wait.
    if (ResumeChain(h, h)) {
        h.destroy();
        return {id};
    }
    Entries().push_back(Entry{id, h, Handle<Component>(owner), owner != nullptr});
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : Entries())
        if (e.id == handle.id) e.stopped = true;
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& e : Entries())
        if (e.owned && e.owner.Get() == owner) e.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    for (auto& e : Entries())
        if (e.id == handle.id) return !e.stopped;
    return false;
}

size_t RoutineScheduler::Count() {
    return std::count_if(Entries().begin(), Entries().end(), [](const Entry& e) { return !e.stopped; });
}

void RoutineScheduler::Tick(bool endOfFrame) {
    auto& entries = Entries();
    size_t count = entries.size();  // routines started during this tick wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (e.stopped) continue;
        if (e.owned) {
            Component* owner = e.owner.Get();
            if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
                e.stopped = true;
                continue;
            }
        }
        Routine::Handle inner = Innermost(e.root);
        if (!Ready(inner.promise(), endOfFrame)) continue;
        Routine::Handle root = e.root;
        uint64_t id = e.id;
        bool finished = ResumeChain(root, inner);
        // The vector may have grown while the routine ran; find the entry again.
        for (auto& again : entries)
            if (again.id == id && finished) again.stopped = true;
    }
    // Drop stopped routines.
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->stopped) {
            Routine::Handle h = it->root;
            it = entries.erase(it);
            DestroyChain(h);
        } else {
            ++it;
        }
    }
}

void RoutineScheduler::Clear() {
    auto entries = std::move(Entries());
    Entries().clear();
    for (auto& e : entries) DestroyChain(e.root);
}

}  // namespace engine
