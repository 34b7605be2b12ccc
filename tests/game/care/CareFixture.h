#pragma once
#include "ShellTestFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Camera.h"
#include "game/care/MiniGameManager.h"
#include "game/cats/RegisterCatComponents.h"

// The house interface (with the care panels) over a fresh record at 2024-03-07 18:05:09, with a
// host that records analytics.
using CareTest = ShellHostTest;

// The same with the care close-up scene (insect catching, the medical check), seen through a main
// camera.
class CloseUpTest : public CareTest {
protected:
    void SetUp() override {
        CareTest::SetUp();
        RegisterCatComponents();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        cam->transform().SetPosition({1, 2, 3});
        Build();
        auto scene = engine::Prefab::Load("Prefabs/MiniGameScene");
        for (auto& e : errors) ADD_FAILURE() << e;
        ASSERT_TRUE(scene);
        ASSERT_TRUE(scene->Instantiate());
        manager = MiniGameManager::getInstance();
        ASSERT_NE(manager, nullptr);
        Frames(1);
    }
    MiniGameManager* manager = nullptr;
};
