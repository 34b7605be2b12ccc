/*
 * This fixture gives UI tests an empty world with one canvas and helpers to place rectangles, run
 * frames and send taps. SetUp and TearDown both reset the frame loop, event system and draw batch,
 * because these are global and would carry over between tests. A derived fixture that overrides
 * SetUp must call this one first, as the canvas is made here.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/UIBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A fresh world with one screen-space canvas at the reference resolution.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameLoop::Reset();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
        engine::UIBatch::Clear();
        // The screen size is static too, so a size set by an earlier test is undone before the
        // canvas is made.
        engine::Canvas::SetScreenSize(engine::Canvas::kReferenceScreen);
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::EventSystem::Reset();
        engine::UIBatch::Clear();
        engine::FrameLoop::Reset();
    }

    // A child rectangle anchored at its parent's centre.
    static engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name,
                                       glm::vec2 position, glm::vec2 size) {
        auto* g = engine::GameObject::Create(name, parent);
        auto* r = g->AddComponent<engine::RectTransform>();
        // sizeDelta equals the real size here because the anchors are a single point; with
        // stretched anchors it would be added to the parent's size.
        r->sizeDelta = size;
        r->SetAnchoredPosition(position);
        return r;
    }
    static engine::Image* ImageAt(engine::GameObject* parent, const std::string& name, glm::vec2 position,
                                  glm::vec2 size) {
        return Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
    }
    // Centre of the screen plus an offset, in reference pixels.
    static glm::vec2 Screen(glm::vec2 offsetFromCentre) {
        // On a 1334 by 750 screen an offset of (10, -5) gives (677, 370).
        return engine::Canvas::kReferenceScreen * 0.5f + offsetFromCentre;
    }

    // One frame; the draw calls it submitted stay in UIBatch::Pending().
    static void Frame(float seconds = 1.0f / 60.0f) {
        // Clearing first means that Pending() holds this frame's calls alone.
        engine::UIBatch::Clear();
        engine::FrameLoop::Step(seconds);
    }
    static void Tap(glm::vec2 at) {
        // Press and release are both injected before the one frame, at the same point, so they
        // make a tap and not a drag.
        engine::EventSystem::InjectPointerDown(at);
        engine::EventSystem::InjectPointerUp(at);
        Frame();
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};
