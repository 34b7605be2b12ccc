/*
 * Gives each test a fresh engine state and lets it advance time by hand in fixed frames. SetUp
 * clears the loop and input before installing the input system, and TearDown undoes this in
 * reverse. Log lines are collected during the test for Logged to search.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderComponents.h"
#include "game/home/RegisterHomeComponents.h"

// A clean frame loop with headless input, the house's components registered, and the log lines of
// the test.
class HomeTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::FrameLoop::Reset();
        engine::Input::Reset();
        engine::InputSystem::Install(false);
        engine::RegisterRenderComponents();
        RegisterHomeComponents();
        oldSink_ = engine::Log::SetSink(
            [this](engine::LogLevel level, const std::string& line) { logLines_.emplace_back(level, line); });
    }
    void TearDown() override {
        // The installed sink captures `this`, so it must be replaced before the fixture is
        // destroyed.
        engine::Log::SetSink(oldSink_);
        engine::InputSystem::Uninstall();
        engine::Input::Reset();
        engine::FrameLoop::Reset();
    }

    static void Step(float seconds = kFrame) { engine::FrameLoop::Step(seconds); }
    // Steps whole frames until `seconds` of game time have passed.
    static void Run(float seconds) {
        // The small slack absorbs rounding in the sum: Run(0.1f) makes 6 steps, not a seventh.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) Step();
    }

    bool Logged(const std::string& part) const {
        for (const auto& [level, line] : logLines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> logLines_;
    engine::Log::Sink oldSink_;
};
