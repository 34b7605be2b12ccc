/*
 * Gives each non-empty unbound callback a fresh token, which its copies carry along, and compares
 * actions by bound object and method first, by token otherwise.
 */
#include "TimerAction.h"

namespace {
uint64_t g_nextToken = 1;
}

TimerAction::TimerAction(std::string name, std::function<void()> call)
    : call_(std::move(call)), name_(std::move(name)) {
    if (call_) token_ = g_nextToken++;
}

bool TimerAction::operator==(const TimerAction& other) const {
    if (!methodKey_.empty() || !other.methodKey_.empty())
        return object_ == other.object_ && methodKey_ == other.methodKey_;
    // Two empty unbound actions are equal; an empty one never equals a callable one.
    if (!call_ || !other.call_) return !call_ && !other.call_;
    return token_ == other.token_;
}
