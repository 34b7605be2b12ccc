#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/cats/CatController.h"
#include "game/cats/GameManager.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/CoinItem.h"
#include "game/home/CoinManager.h"
#include "game/home/InteractableMeshItem.h"
#include "game/home/InteractableNormalItem.h"
#include "game/home/ItemBase.h"
#include "game/home/RegisterHomeComponents.h"

// A small house in-process: a fresh save record in a temporary preference file, an injected wall
// clock that follows game time, a seeded random source, and a GameManager whose floor is a rectangle
// of the house's size. Its own records own no cat, so the manager builds nothing by itself; tests add
// items and cats with AddItem and AddCat.
class CatTestWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kStart = "2024-05-01 12:00:00";

    void SetUp() override {
        engine::FrameLoop::Reset();
        char pattern[] = "/tmp/purrhaven-cats-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        engine::PreferenceStore::SetDefaultPath((dir_ / "prefs.sqlite3").string());
        oldRoots_ = engine::Resources::Roots();
        engine::Resources::SetRoots(
            {(dir_ / "data").string(), PURRHAVEN_ASSETS_DIR, PURRHAVEN_GENERATED_ASSETS_DIR});
        engine::WallClock::SetInjected(*engine::DateTime::Parse(kStart));
        engine::FrameLoop::SetWallClockFollowsGameTime(true);
        engine::Random::Seed(20240501);
        oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warning) logLines_.push_back(line);
        });
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::RegisterRenderComponents();
            engine::RegisterUiComponents();
            RegisterHomeComponents();
            RegisterCatComponents();
        }
        PlayerDataManager::Reset();
        PlayerData& player = PlayerDataManager::playerData();
        player.catData.clear();
        for (int id = 1; id <= 6; ++id) {
            CatSave record;
            record.Id = id;
            player.catData[id] = record;  // none owned: the manager builds no cat by itself
        }
        player.itemData.clear();
        player.catNum = 1;
        player.firshDrink = false;
        player.coin = 0;
    }

    void TearDown() override {
        engine::FrameLoop::Reset();
        engine::Log::SetSink(oldSink_);
        PlayerDataManager::Reset();
        engine::WallClock::UseSystemClock();
        engine::FrameLoop::SetWallClockFollowsGameTime(false);
        engine::Resources::SetRoots(oldRoots_);
        engine::PreferenceStore::SetDefaultPath("");
        std::filesystem::remove_all(dir_);
    }

    // Writes a data file that shadows the shipped one of the same resource path.
    void Shadow(const std::string& relativePath, const std::string& text) {
        auto path = dir_ / "data" / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The house: a floor from (-6.5, -2.8) to (10, 2.2) and a started GameManager.
    GameManager* House() {
        if (house_) return house_;
        engine::GameObject* root = engine::GameObject::Create("Home");
        engine::GameObject* object = engine::GameObject::Create("GameManager", root);
        house_ = object->AddComponent<GameManager>();
        object->AddComponent<CoinManager>();
        for (glm::vec3 corner : {glm::vec3(-6.5f, 0, -2.8f), glm::vec3(10, 0, -2.8f), glm::vec3(10, 0, 2.2f),
                                 glm::vec3(-6.5f, 0, 2.2f)}) {
            engine::GameObject* marker = engine::GameObject::Create("scope", root);
            marker->transform().SetPosition(corner);
            house_->scopePoint.push_back(&marker->transform());
        }
        Step();  // Start: tables, record top-up, the floor
        return house_;
    }

    // An item serving `need` at `pos`, registered with the house, with a trigger child as the
    // house's items have ("InteractiveMesh", tagged "InteractableItem").
    InteractableBase* AddItem(int id, CatEagerState need, glm::vec3 pos, ToyType toy = ToyType::Ball) {
        GameManager* house = House();
        engine::GameObject* object = engine::GameObject::Create("Item" + std::to_string(id));
        object->transform().SetPosition(pos);
        auto* base = object->AddComponent<ItemBase>();
        base->itemForEager = need;
        base->toyType = toy;
        auto* item = object->AddComponent<InteractableNormalItem>();
        item->itemId = id;
        item->itemBase = base;
        item->itemType = 2;
        engine::GameObject* trigger = engine::GameObject::Create("InteractiveMesh", object);
        trigger->tag = "InteractableItem";
        auto* box = trigger->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = glm::vec3(0.6f);
        trigger->AddComponent<InteractableMeshItem>()->owner = item;
        house->items.Add(id, item);
        PlayerDataManager::playerData().itemData[id].itemId = id;
        PlayerDataManager::playerData().itemData[id].unpack = true;
        for (auto& [catId, cat] : house->cats) cat->SetHastPlayToy();
        return item;
    }

    // Owns cat `id` (a teen unless told otherwise) with the given need levels, last advanced now, and
    // builds it at `pos`.
    CatController* AddCat(int id, std::vector<int> levels, glm::vec3 pos = {0, 0, 0}, bool hatching = false) {
        GameManager* house = House();
        CatSave& record = PlayerDataManager::playerData().catData[id];
        record.Id = id;
        record.unlock = true;
        record.growState = 1;
        record.Hatching = hatching;
        if (hatching) record.startHatchDt = engine::WallClock::Now().ToString();
        record.EagerValues = std::move(levels);
        record.lastEagerDt = engine::WallClock::Now().ToMinuteString();
        return house->CatBuilder(record, pos);
    }

    // Pays every coin in the room at once (as if each had reached the counter) and gives the balance.
    static int CoinsPaid() {
        if (CoinManager* coins = CoinManager::getInstance())
            for (CoinItem* coin : coins->Coins()) coin->FlyEnd(1);
        return PlayerDataManager::playerData().coin;
    }

    static void Step(float seconds = kFrame) { engine::FrameLoop::Step(seconds); }
    // Whole frames until `seconds` of game time have passed.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) Step();
    }
    // Frames until `done` holds, at most `seconds` of game time; whether it came to hold.
    template <class Done>
    static bool RunUntil(Done done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : logLines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir_;
    std::vector<std::string> oldRoots_;
    std::vector<std::string> logLines_;
    engine::Log::Sink oldSink_;
    GameManager* house_ = nullptr;
};
