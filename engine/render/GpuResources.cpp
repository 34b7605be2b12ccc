/*
 * Keeps one process-wide record of the live GL context's id and of the handles waiting for
 * deletion, a queue emptied whenever a context begins or ends.
 */
#include "GpuResources.h"

namespace engine {
namespace {
struct GpuState {
    uint64_t current = 0;
    uint64_t last = 0;
    std::vector<GpuResources::Pending> pending;
};
GpuState& Gpu() {
    static GpuState s;
    return s;
}
}  // namespace

uint64_t GpuResources::context() {
    return Gpu().current;
}

uint64_t GpuResources::BeginContext() {
    Gpu().pending.clear();
    Gpu().current = ++Gpu().last;
    return Gpu().current;
}

void GpuResources::EndContext() {
    Gpu().current = 0;
    Gpu().pending.clear();
}

void GpuResources::Release(Kind kind, unsigned handle, uint64_t ownerContext) {
    // A handle from an older context is skipped, because the same number may name a different
    // object in the live one.
    if (handle == 0 || ownerContext == 0 || ownerContext != Gpu().current) return;
    Gpu().pending.push_back({kind, handle});
}

std::vector<GpuResources::Pending> GpuResources::TakePending() {
    std::vector<Pending> out;
    out.swap(Gpu().pending);
    return out;
}

}  // namespace engine
