/*
 * Keeps one process-wide record of the live context and of the handles waiting for deletion.
 * Starting or ending a context empties the queue, because handles from one context mean nothing in
 * the next.
 */
#include "GpuResources.h"

namespace engine {
namespace {
struct State {
    uint64_t current = 0;
    uint64_t last = 0;
    std::vector<GpuResources::Pending> pending;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

uint64_t GpuResources::context() {
    return S().current;
}

uint64_t GpuResources::BeginContext() {
    S().pending.clear();
    S().current = ++S().last;
    return S().current;
}

void GpuResources::EndContext() {
    S().current = 0;
    S().pending.clear();
}

void GpuResources::Release(Kind kind, unsigned handle, uint64_t ownerContext) {
    // With no live context `current` is 0 too, so an owner of 0 needs its own test.
    if (handle == 0 || ownerContext == 0 || ownerContext != S().current) return;
    S().pending.push_back({kind, handle});
}

std::vector<GpuResources::Pending> GpuResources::TakePending() {
    std::vector<Pending> out;
    out.swap(S().pending);
    return out;
}

}  // namespace engine
