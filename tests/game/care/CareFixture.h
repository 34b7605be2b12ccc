#pragma once
#include "ShellTestFixture.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "game/platform/SDKManager.h"

// The house interface (with the care panels) over a fresh record at 2024-03-07 18:05:09, with a
// host that records analytics.
class CareTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto owned = std::make_unique<engine::SimulatedHost>();
        host = owned.get();
        engine::HostBridge::SetCurrent(std::move(owned));
        engine::GameObject* sdk = engine::GameObject::Create("SDK");
        sdk->tag = "SDKManager";
        sdk->AddComponent<SDKManager>();
        engine::SceneManager::DontDestroyOnLoad(sdk);
    }
    void TearDown() override {
        ShellTest::TearDown();
        engine::HostBridge::SetCurrent(nullptr);
    }
    int Sent(const std::string& code) const {
        return static_cast<int>(std::count(host->events.begin(), host->events.end(), code));
    }
    engine::SimulatedHost* host = nullptr;
};
