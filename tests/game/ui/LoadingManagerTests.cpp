/*
 * Tests the title screen from its first frame to the switch into the house. Each test loads the
 * title, runs frames so that its start-up work happens, then taps buttons and reads the effects
 * from the sound manager, the saved record and the events the host received. The play tests also
 * follow the asynchronous scene load, which is held back from activation until the progress bar
 * has been filled. Settings and the scene build list have to be in place before the title is
 * loaded or play is pressed.
 */
#include "TitleTestFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "game/foundation/SoundManager.h"

using engine::FrameLoop;
using engine::SceneManager;

namespace {
using Events = std::vector<std::string>;

bool IsPlaying(const std::string& clip) {
    return engine::AudioDevice::IsPlaying(clip);
}
}  // namespace

TEST_F(TitleTest, TitleStartsTheMusicSendsTheLaunchAndHidesTheBar) {
    LoadingManager* title = LoadTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(LinesAt(engine::LogLevel::Error).empty());
    // The music, the launch event and the hidden bar are checked only after a frame has run on the
    // loaded scene.
    Frames(1);
    EXPECT_TRUE(IsPlaying("Main_BGM"));
    EXPECT_FLOAT_EQ(SoundManager::getInstance()->bgmPlayer->volume, 0.7f);
    EXPECT_EQ(host_->events, Events{"10010"});
    EXPECT_FALSE(title->progress->activeSelf());
    EXPECT_TRUE(title->playBtn->gameObject()->activeInHierarchy());
    // There is no load operation until play is pressed.
    EXPECT_FALSE(title->operation);
    EXPECT_NE(engine::GameObject::FindWithTag("SDKManager"), nullptr);
}

TEST_F(TitleTest, SwitchesStartOppositeToTheSavedSettings) {
    struct Case {
        bool music, sound;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", sound " << c.sound);
        FrameLoop::Reset();
        // The host outlives the frame loop reset, so events from the previous combination must be
        // cleared for the exact comparison below.
        host_->events.clear();
        PlayerDataManager::playerData().music = c.music;
        PlayerDataManager::playerData().sound = c.sound;
        LoadingManager* title = LoadTitle();
        ASSERT_NE(title, nullptr);
        Frames(1);
        // A switch that is on means silence: with music saved as true, the toggle is off and the
        // player is not muted.
        EXPECT_EQ(title->BGToggle->isOn(), !c.music);
        EXPECT_EQ(title->audioToggle->isOn(), !c.sound);
        EXPECT_EQ(SoundManager::getInstance()->bgmPlayer->mute, !c.music);
        EXPECT_EQ(host_->events, Events{"10010"});  // setting the switches sends nothing
    }
}

TEST_F(TitleTest, MusicOffIsSentEachTimeAndMusicOnNever) {
    LoadingManager* title = LoadTitle();
    Frames(1);
    engine::GameObject* music = title->BGToggle->gameObject();
    Tap(music);  // off
    EXPECT_TRUE(title->BGToggle->isOn());
    EXPECT_TRUE(SoundManager::getInstance()->bgmPlayer->mute);
    EXPECT_FALSE(Restart().music);
    Tap(music);  // on
    EXPECT_FALSE(SoundManager::getInstance()->bgmPlayer->mute);
    EXPECT_TRUE(Restart().music);
    Tap(music);  // off again
    // Three taps go off, on, off. Only the two that turn music off add an event, so 10230 appears
    // twice after the launch event.
    EXPECT_EQ(host_->events, (Events{"10010", "10230", "10230"}));

    Tap(title->audioToggle->gameObject());  // effects off
    EXPECT_FALSE(Restart().sound);
    EXPECT_FALSE(SoundManager::getInstance()->sound);
    Tap(title->audioToggle->gameObject());  // and on
    EXPECT_TRUE(Restart().sound);
    // Turning effects off and on again adds a single 10220 for the pair.
    EXPECT_EQ(host_->events, (Events{"10010", "10230", "10230", "10220"}));
}

TEST_F(TitleTest, PlayLoadsTheHouseFillingTheBarThenSwitches) {
    LoadingManager* title = LoadTitle();
    Frames(1);
    std::vector<float> fills;
    // The handle becomes empty when the title scene and its image are destroyed, which stops the
    // recording instead of reading a dead object.
    engine::Handle<engine::Image> fill(title->slider.Get());
    AddLateUpdateHook([&] {
        if (fill) fills.push_back(fill->fillAmount);
    });

    Tap(title->playBtn->gameObject());
    ASSERT_TRUE(title->operation);
    // Copied because the title goes away with its scene, while the operation is still needed to
    // check isDone.
    auto operation = title->operation;
    EXPECT_FALSE(operation->allowSceneActivation);
    EXPECT_TRUE(IsPlaying("CommonClick"));
    EXPECT_FALSE(title->playBtn->gameObject()->activeSelf());
    EXPECT_TRUE(title->progress->activeSelf());
    EXPECT_EQ(host_->events, (Events{"10010", "10020"}));

    Frames(8);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Home");
    EXPECT_EQ(SceneManager::GetSceneByName("Title"), nullptr);
    EXPECT_TRUE(operation->isDone);
    // The fill eased towards the load's progress (seen the frame before) and jumped to full once the
    // load waited at 0.9.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    // Skips the last entry, which is the jump to full. The entries before it must rise strictly
    // and stay under 0.9; having at least three entries guarantees one pass.
    for (size_t i = 1; i + 1 < fills.size(); ++i) {
        EXPECT_GT(fills[i], fills[i - 1]);
        EXPECT_LT(fills[i], 0.9f);
    }
    // The easing adds the remaining distance times the frame time: (0.3 - 0) / 60 = 0.005.
    EXPECT_NEAR(fills[1], 0.3f / 60.0f, 1e-4);  // the first frame saw 0.3: fill = 0 + 0.3 x dt
    // What lives on: the music, the sound manager and the platform bridge.
    EXPECT_TRUE(IsPlaying("Main_BGM"));
    EXPECT_NE(engine::GameObject::FindWithTag("SDKManager"), nullptr);
}

TEST_F(TitleTest, ALoadAtNinetyPercentInTheFirstFrameFillsTheBarAtOnce) {
    LoadingManager* title = LoadTitle();
    Frames(1);
    Tap(title->playBtn->gameObject());
    ASSERT_TRUE(title->operation);
    // Set between the tap and the next frame, so the first progress check already finds the load
    // waiting.
    title->operation->progress = 0.9f;  // the house was quick: it waits for activation already
    engine::Handle<engine::Image> fill(title->slider.Get());
    std::vector<float> fills;
    AddLateUpdateHook([&] {
        if (fill) fills.push_back(fill->fillAmount);
    });
    // The hook was added after the tap, so this one frame yields exactly one entry: the fill is
    // full at once, without easing, and the house is active in the same frame.
    Frames(1);
    EXPECT_EQ(fills, std::vector<float>{1.0f});
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Home");
}

TEST_F(TitleTest, WithoutAHouseScenePlayStaysOnTheTitle) {
    // With only the title in the list, build index 1 does not exist and play has nothing to load.
    SceneManager::SetBuildList({"Title"});
    LoadingManager* title = LoadTitle();
    Frames(1);
    title->OnBtnClick_Play();
    Frames(3);
    EXPECT_FALSE(title->operation);
    EXPECT_TRUE(title->playBtn->gameObject()->activeSelf());
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Title");
    auto errors = LinesAt(engine::LogLevel::Error);
    // Exactly one error over three frames shows that the failed load is not retried each frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("build index 1"), std::string::npos);
}
