/*
 * Starts the title scene from its document and lets a test press its buttons and step its frames.
 * SetUp builds on the save fixture, resets the shared engine services, installs a simulated host
 * and registers what scene loading needs; LoadTitle then loads the scene and hands back its
 * LoadingManager. Frames and Tap move it on from there. TearDown removes the test's hooks and
 * clears the shared state before the save fixture ends.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/UIBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/LoadingManager.h"
#include "tests/game/foundation/SaveTestFixture.h"

// The title scene from its document, with a temporary save, silent audio, a simulated host that
// records analytics, and a stand-in house ("Home" is built in code: a camera and a floor).
class TitleTest : public SaveTestFixture {
protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so the temporary save is there for as
        // long as the rest is in use.
        SaveTestFixture::SetUp();
        engine::FrameLoop::Reset();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
        engine::UIBatch::Clear();
        engine::Canvas::SetScreenSize(engine::Canvas::kReferenceScreen);
        engine::AudioDevice::Close();
        engine::AudioDevice::Open({.silent = true});
        auto host = std::make_unique<engine::SimulatedHost>();
        // Taken before the move; HostBridge owns the host from here on.
        host_ = host.get();
        engine::HostBridge::SetCurrent(std::move(host));

        // The component types are registered before LoadTitle builds the scene from its document,
        // which names them.
        engine::RegisterRenderComponents();
        RegisterPlatformComponents();
        engine::RegisterUiComponents();
        RegisterGameUiComponents();
        engine::InstallSceneDocumentLoader();
        // Scene numbers come from the build list, so LoadScene(0) depends on it.
        ASSERT_TRUE(engine::LoadBuildList());
        // Gives the title somewhere to go after loading without bringing in the real house.
        engine::SceneManager::RegisterBuilder("Home", [](engine::Scene& scene) {
            engine::GameObject::CreateIn(scene, "Main Camera")->AddComponent<engine::Camera>();
            engine::GameObject::CreateIn(scene, "Floor");
        });
    }
    void TearDown() override {
        // Hooks go first, since they may refer to objects of the test that is ending.
        for (int id : hooks_) engine::FrameLoop::RemoveHook(id);
        engine::FrameLoop::Reset();
        engine::EventSystem::Reset();
        engine::UIBatch::Clear();
        engine::AudioDevice::Close();
        engine::HostBridge::SetCurrent(nullptr);
        SaveTestFixture::TearDown();
    }

    // Loads scene 0 as the game does at start.
    LoadingManager* LoadTitle() {
        engine::Scene* title = engine::SceneManager::LoadScene(0);
        if (!title) {
            std::string why;
            // Adds the captured log to the failure, as the null scene does not say what went
            // wrong.
            for (auto& [level, line] : logLines_) why += line + "\n";
            ADD_FAILURE() << "the title scene did not load:\n" << why;
            return nullptr;
        }
        engine::GameObject* holder = title->Find("LoadingManager");
        // Null also when the object or its component is absent, and then no failure is recorded,
        // so callers check the result.
        return holder ? holder->GetComponent<LoadingManager>() : nullptr;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Cleared before each step, so that afterwards the batch holds the last frame alone
            // and not the sum of them all.
            engine::UIBatch::Clear();
            engine::FrameLoop::Step(1.0f / 60.0f);
        }
    }
    // The centre of an interface object on the reference screen.
    static glm::vec2 CentreOf(engine::GameObject* object) {
        auto corners = engine::RectTransform::Require(*object).GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre wherever the
        // pivot is: (100, 50) and (300, 150) give (200, 100).
        glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        return engine::Canvas::ScreenToReference(centre);
    }
    // Presses and releases at the object's centre and runs the frame that handles both. The object
    // must not be null.
    static void Tap(engine::GameObject* object) {
        glm::vec2 at = CentreOf(object);
        engine::EventSystem::InjectPointerDown(at);
        engine::EventSystem::InjectPointerUp(at);
        Frames(1);
    }

    // Frame-loop hooks outlive a test: added through here, they go with it.
    void AddLateUpdateHook(std::function<void()> hook) {
        // The id is kept so that TearDown can remove the hook.
        hooks_.push_back(engine::FrameLoop::AddHook(engine::FrameLoop::Phase::LateUpdate, std::move(hook)));
    }

    // Borrowed from HostBridge and not valid after TearDown.
    engine::SimulatedHost* host_ = nullptr;
    std::vector<int> hooks_;
};
