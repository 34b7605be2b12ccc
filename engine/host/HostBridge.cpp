/*
 * Keeps the process's one current host and installs the frame hook that delivers its queued
 * messages.
 */
#include "HostBridge.h"

#include "DesktopHost.h"
#include "SimulatedHost.h"
#include "engine/core/FrameLoop.h"

namespace engine {
namespace {
std::unique_ptr<HostBridge>& Slot() {
    static std::unique_ptr<HostBridge> host;
    return host;
}
void InstallDelivery() {
    // Current and SetCurrent both come here; a second hook would count a simulated host's delays
    // down twice per frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameLoop::AddHook(FrameLoop::Phase::Input, [] {
        if (!Slot()) return;
        // Ticking first lets an answer that falls due now go out in the same phase.
        if (auto* simulated = dynamic_cast<SimulatedHost*>(Slot().get())) simulated->Tick();
        Slot()->DeliverMessages();
    });
}
}  // namespace

void HostBridge::Post(const std::string& method, const std::string& argument) { queue_.push_back({method, argument}); }

void HostBridge::DeliverMessages() {
    // The batch is moved out first, so a sink may call Post while the loop runs; such messages
    // wait for the next delivery. Without a sink the batch is dropped.
    auto due = std::move(queue_);
    queue_.clear();
    for (auto& [method, argument] : due)
        if (sink_) sink_(method, argument);
}

HostBridge& HostBridge::Current() {
    InstallDelivery();
    if (!Slot()) Slot() = std::make_unique<DesktopHost>("");
    return *Slot();
}

void HostBridge::SetCurrent(std::unique_ptr<HostBridge> host) {
    InstallDelivery();
    Slot() = std::move(host);
}

}  // namespace engine
