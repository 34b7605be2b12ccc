/*
 * Gives input tests a known starting state and records which pointer callbacks reach which object.
 * A test injects raw input, calls Step() to run one frame of 1/60 s, then polls Input or reads the
 * log that a recorder component has filled. The frame loop, the input state and the script player
 * are global, so they are put back both before and after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

// A clean frame loop with input installed headless, and scene objects that log their pointer events.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameLoop::Reset();
        engine::Input::Reset();
        engine::InputSystem::SetScriptPlayer(nullptr);
        engine::InputSystem::Install(false);
    }
    void TearDown() override {
        // Hooks outlive a test unless removed by id, and one that captured test locals must not
        // run later.
        for (int id : hooks_) engine::FrameLoop::RemoveHook(id);
        engine::InputSystem::SetScriptPlayer(nullptr);
        engine::InputSystem::Uninstall();
        engine::Input::Reset();
        engine::FrameLoop::Reset();
    }
    static void Step() { engine::FrameLoop::Step(1.0f / 60.0f); }
    void AddHook(engine::FrameLoop::Phase phase, engine::FrameLoop::Hook hook) {
        hooks_.push_back(engine::FrameLoop::AddHook(phase, std::move(hook)));
    }

    std::vector<int> hooks_;
};

using EventLog = std::vector<std::string>;

// Logs "name:Down", "name:Drag", "name:Up", "name:UpAsButton".
class PointerRecorder : public engine::Component {
public:
    // Must point at a live log before the first event, since Add writes through it directly.
    std::vector<std::string>* log = nullptr;
    glm::vec2 positionAtDown{-1.0f};
    void OnMouseDown() override {
        positionAtDown = engine::Input::mousePosition();
        Add("Down");
    }
    void OnMouseDrag() override { Add("Drag"); }
    void OnMouseUp() override { Add("Up"); }
    void OnMouseUpAsButton() override { Add("UpAsButton"); }

private:
    void Add(const char* what) { log->push_back(gameObject()->name + ":" + what); }
};
