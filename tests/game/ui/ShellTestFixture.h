/*
 * Puts process-wide engine and game state into a known condition around each test, then lets the
 * test build the house interface and drive it by frames and pointer clicks. SetUp prepares
 * storage, clock, audio and event handling; Build then fills the save record, instantiates the
 * document and links the interface to a house kept in the fixture. A test calls Build before it
 * uses the interface. TearDown resets the shared state so that it does not leak into the next
 * test. The derived fixture adds a host and an SDK object on top.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "game/care/RegisterCareComponents.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/platform/SDKManager.h"
#include "game/ui/MButton.h"
#include "game/ui/ShellComponents.h"
#include "game/ui/UIAddCoinPanel.h"
#include "game/ui/UIBuyCatPanel.h"
#include "game/ui/UIIcons.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMaskPanel.h"
#include "game/ui/UIMiniGamePanel.h"
#include "game/ui/UINormalPanel.h"
#include "game/ui/UIRewardPanel.h"
#include "game/ui/UISuccessPanel.h"

// The house interface document on its own, over a fresh save record in a temporary store, with an
// injected clock, silent audio and a house made of a list of cats. `owned` cats are unlocked in the
// record; the house gives a new cat by unlocking its record.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/purrhaven-shell-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The path and the clock come before the resets and loads below, so that later reads use
        // the temporary folder and the fixed time.
        engine::PreferenceStore::SetDefaultPath((dir_ / "prefs.sqlite3").string());
        engine::WallClock::SetInjected(*engine::DateTime::Parse("2024-03-07 18:05:09"));
        PlayerDataManager::Reset();
        engine::FrameLoop::Reset();
        engine::TweenManager::Clear();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
        engine::Canvas::SetScreenSize(engine::Canvas::kReferenceScreen);
        engine::AudioDevice::Close();
        engine::AudioDevice::Open({.silent = true});
        engine::RegisterUiComponents();
        RegisterShellComponents();
        RegisterCareComponents();  // the interface document holds the care panels
        // This time is static and outlives a test. A value far in the past keeps a press in one
        // test from affecting the first press of the next.
        MButton::lastTime = -1.0e9;
        // The sink captures this fixture, so it must be taken out before the fixture dies. Error
        // lines are kept; lines of other levels are dropped and do not reach the old sink.
        oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        table = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
        ASSERT_TRUE(table);
    }
    void TearDown() override {
        // Put back before the resets, so that what they log goes to the old sink and not into this
        // fixture.
        engine::Log::SetSink(oldSink_);
        engine::FrameLoop::Reset();
        engine::TweenManager::Clear();
        engine::EventSystem::Reset();
        engine::AudioDevice::Close();
        PlayerDataManager::Reset();
        engine::WallClock::UseSystemClock();
        engine::PreferenceStore::SetDefaultPath("");
        // Deleted last, once the record has been reset and the store path changed.
        std::filesystem::remove_all(dir_);
    }

    // Owns the given cats (the first of the table is always there, as after a first start), sets the
    // balance, builds the interface and initialises it.
    UIManager& Build(int coin = 0, std::vector<int32_t> owned = {1}, bool showBuyCat = true) {
        PlayerData& record = PlayerDataManager::playerData();
        // Writes every row of the table, locked cats too. With owned {1, 3}, rows 1 and 3 are
        // unlocked, the others locked, and catNum becomes 2. Ids should be distinct and in the
        // table, since catNum and houseCats follow the list as given.
        for (const auto& row : table->items) {
            CatSave& cat = record.catData[row.Id];
            cat.Id = row.Id;
            cat.unlock = std::find(owned.begin(), owned.end(), row.Id) != owned.end();
        }
        record.catNum = static_cast<int32_t>(owned.size());
        record.coin = coin;
        record.showBuyCat = showBuyCat;
        auto prefab = engine::Prefab::Load("UI/HomeInterface");
        EXPECT_TRUE(prefab);
        root = prefab->Instantiate();
        EXPECT_TRUE(root);
        ui = UIManager::getInstance();
        EXPECT_TRUE(ui);
        for (int32_t id : owned) houseCats.push_back({id, false});
        // The links are set before Initialize, so the interface can ask the house from its first
        // step. These lambdas read houseCats and houseRefusesCats when called, so a test may
        // change both after Build.
        ui->house.cats = [this] { return houseCats; };
        ui->house.generateNewCat = [this](int32_t id) {
            // Recorded before the refusal check, so newCats also holds requests that gave no cat.
            newCats.push_back(id);
            if (!houseRefusesCats) {
                PlayerDataManager::playerData().catData[id].unlock = true;
                houseCats.push_back({id, true});
            }
        };
        ui->house.catHeadSprite = [](int32_t id) {
            return UIIcons::CatSprite("CatHead_" + std::to_string(id));
        };
        ui->Initialize(table.get());
        Frames(1);
        return *ui;
    }

    static void Frames(int n, float seconds = 1.0f / 60.0f) { engine::FrameLoop::RunFrames(n, seconds); }
    // Rounds to the nearest frame at 60 per second: 0.33 s gives 19.8 + 0.5 = 20.3, so 20 frames,
    // where plain truncation would give 19.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // A panel scaled to zero counts as hidden even while its object is active. The scale checked
    // is the panel's own, not that of its parents.
    static bool Shown(UIBase* panel) {
        return panel && panel->gameObject()->activeInHierarchy() && panel->transform().localScale.x > 0.0f;
    }
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Active(engine::GameObject* g) { return g && g->activeInHierarchy(); }

    // A click on a button through the interface's pointer, at its centre on the screen.
    static void Tap(engine::Button* button) {
        glm::vec3 centre = button->transform().position();
        // Pointer events are injected in reference coordinates, so the screen position is
        // converted first.
        glm::vec2 at = engine::Canvas::ScreenToReference({centre.x, centre.y});
        engine::EventSystem::InjectPointerDown(at);
        engine::EventSystem::InjectPointerUp(at);
        Frames(1);
    }

    // Clips made up for the sounds a test listens for, so that playing them takes a player.
    static void ProvideClips(const std::vector<std::string>& names) {
        SoundManager& sounds = *SoundManager::getInstance();
        for (const auto& name : names) {
            auto clip = std::make_shared<engine::AudioClip>(name, std::vector<int16_t>(8000, 0), 8000, 1);
            sounds.soundArray.push_back(clip);
            // Index of the clip just appended: with three clips already there it is 3. A name
            // given twice gets a second clip, and the dictionary then points to the newer one.
            sounds.soundDic[name] = static_cast<int32_t>(sounds.soundArray.size() - 1);
        }
    }
    // Counts players, not clips, so one clip sounding on two players gives 2.
    static int Playing(const std::string& clip) {
        int n = 0;
        for (engine::AudioSource* player : SoundManager::getInstance()->onPlaySourceArray)
            if (player->clip && player->clip->name() == clip && player->isPlaying()) ++n;
        return n;
    }

    // Held for the whole test, because Build hands the interface only the raw pointer.
    std::shared_ptr<const CatBaseInfoExcelData> table;
    // Null until Build has run, as is ui.
    engine::GameObject* root = nullptr;
    UIManager* ui = nullptr;
    // What the house reports, held apart from the save record. A cat the house grants has to be
    // entered in both.
    std::vector<UIHouseLink::Cat> houseCats;
    std::vector<int32_t> newCats;
    bool houseRefusesCats = false;
    std::vector<std::string> errors;
    std::filesystem::path dir_;  // the test's temporary folder

private:
    engine::Log::Sink oldSink_;
};

// The same, with a host that records the analytics sent and answers videos as a test tells it.
class ShellHostTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto owned = std::make_unique<engine::SimulatedHost>();
        // Taken before the move, since the unique_ptr is empty afterwards. The host is in place
        // before the SDK component is added.
        host = owned.get();
        engine::HostBridge::SetCurrent(std::move(owned));
        engine::GameObject* sdk = engine::GameObject::Create("SDK");
        sdk->tag = "SDKManager";
        sdk->AddComponent<SDKManager>();
        // Keeps the SDK object alive when a test loads another scene.
        engine::SceneManager::DontDestroyOnLoad(sdk);
    }
    void TearDown() override {
        // The base goes first, so the host is still there while the frame loop and the other
        // services are reset.
        ShellTest::TearDown();
        engine::HostBridge::SetCurrent(nullptr);
    }
    int Sent(const std::string& code) const {
        return static_cast<int>(std::count(host->events.begin(), host->events.end(), code));
    }
    engine::SimulatedHost* host = nullptr;
};
