/*
 * Drives the SoundManager against a silent audio device and checks what plays, which players are
 * in use and which settings are saved. Effects run on pooled copies of a template player: a
 * started one is in onPlaySourceArray, a finished or closed one in freeAudioSourceArray, ready for
 * the next sound. Time passes only when a test runs frames, so the release after eight seconds can
 * be checked without waiting. The music has its own player outside the pool, and its mute state
 * follows the music setting in the player record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "SaveTestFixture.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/JustForPlaySounds.h"
#include "game/foundation/SoundManager.h"

using engine::AudioDevice;
using engine::FrameLoop;

namespace {
// Seconds per simulated frame. Time checks need a margin of at least a frame or so, because
// nothing happens between two steps.
constexpr float kFrame = 0.1f;

// A mono clip of `seconds` of a quiet tone.
std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, double seconds) {
    // At 8000 samples per second, half a second is 4000 samples. Rounding avoids losing a sample
    // when the product falls just below a whole number.
    std::vector<int16_t> samples(static_cast<size_t>(std::lround(seconds * 8000)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(2000 * std::sin(i * 0.2));
    return std::make_shared<engine::AudioClip>(name, std::move(samples), 8000, 1);
}

class SoundManagerTest : public SaveTestFixture {
protected:
    // The base part comes first: it sets up the store from which the sound settings are read, and
    // the log sink. The level is lowered to Debug because one test compares debug lines, and
    // another needs to see that none were written.
    void SetUp() override {
        SaveTestFixture::SetUp();
        FrameLoop::Reset();
        AudioDevice::Close();
        AudioDevice::Open({.silent = true});
        oldLevel_ = engine::Log::GetLevel();
        engine::Log::SetLevel(engine::LogLevel::Debug);
    }
    // Undoes SetUp in reverse, with the base part last, so the preference file and the log sink
    // are there until the audio side is closed.
    void TearDown() override {
        engine::Log::SetLevel(oldLevel_);
        FrameLoop::Reset();
        AudioDevice::Close();
        SaveTestFixture::TearDown();
    }

    static SoundManager& Sounds() { return *SoundManager::getInstance(); }
    // Runs whole frames, for example 78 for 7.8 s. Rounding is needed because the float quotient
    // can come out just under 78, and truncation would then run a frame too few.
    static void Seconds(float s) { FrameLoop::RunFrames(static_cast<int>(std::lround(s / kFrame)), kFrame); }

    // Returns a list because the same clip can play on several players at once; its size is what
    // the tests for doubled or leftover sounds look at.
    static std::vector<AudioDevice::PlayingSound> PlayingOf(const std::string& clip) {
        std::vector<AudioDevice::PlayingSound> out;
        for (auto& p : AudioDevice::Playing())
            if (p.clip == clip) out.push_back(p);
        return out;
    }
    // Effect players (the pool's copies of the template), by name.
    static std::vector<std::string> PlayerNames() {
        std::vector<std::string> names;
        // The template and the music player are children of the manager as well and are left out,
        // so the list holds pool players only, both busy and free.
        for (auto& child : Sounds().gameObject()->children())
            if (child.get() != Sounds().soundPlayer && child.get() != Sounds().bgmPlayer->gameObject())
                names.push_back(child->name);
        return names;
    }
    engine::LogLevel oldLevel_ = engine::LogLevel::Info;
};
}  // namespace

TEST_F(SoundManagerTest, MemberNamesAreClipNamesAndEveryMemberHasAClip) {
    EXPECT_EQ(ToString(SoundName::CommonClick), "CommonClick");
    EXPECT_EQ(ToString(SoundName::礼物盒开盒), "礼物盒开盒");
    EXPECT_EQ(ToString(SoundName::风扇1), "风扇1");
    EXPECT_EQ(static_cast<int>(SoundName::烟花), 1037);
    EXPECT_EQ(ToString(TinyGameSound::fly_小宠物发射), "fly_小宠物发射");
    EXPECT_EQ(static_cast<int>(TinyGameSound::fly_胜利), 2013);
    // A value without a member is written as its number.
    EXPECT_EQ(ToString(static_cast<SoundName>(777)), "777");

    std::vector<std::string> missing;
// The list macro expands this once per member, so a sound added to the enum is checked without a
// change here. None is skipped because it stands for no clip.
#define CHECK_CLIP(member, value)                                                              \
    if (SoundName::member != SoundName::None &&                                                \
        !engine::Resources::FindFile("Sounds/" + ToString(SoundName::member), {"wav", "ogg"})) \
        missing.push_back(#member);
    PURRHAVEN_SOUND_NAMES(CHECK_CLIP)
#undef CHECK_CLIP
#define CHECK_TINY_CLIP(member, value)                                                             \
    if (!engine::Resources::FindFile("Sounds/" + ToString(TinyGameSound::member), {"wav", "ogg"})) \
        missing.push_back(#member);
    PURRHAVEN_TINY_GAME_SOUNDS(CHECK_TINY_CLIP)
#undef CHECK_TINY_CLIP
    EXPECT_TRUE(missing.empty()) << "first without a clip: " << missing.front();
}

TEST_F(SoundManagerTest, CreatedOnceWithTemplateAndMusicPlayerSurvivingSceneLoads) {
    SoundManager* first = SoundManager::getInstance();
    EXPECT_EQ(first->gameObject()->name, "[SoundManager]");
    // Objects in this scene are not destroyed when another scene is loaded, so music and pool
    // carry on.
    EXPECT_EQ(first->gameObject()->scene(), &engine::SceneManager::DontDestroyOnLoadScene());
    ASSERT_NE(first->soundPlayer, nullptr);
    EXPECT_EQ(first->soundPlayer->name, "soundplayer");
    EXPECT_FALSE(first->soundPlayer->GetComponent<engine::AudioSource>()->loop);
    EXPECT_TRUE(first->bgmPlayer->loop);
    EXPECT_FALSE(first->bgmPlayer->mute);
    EXPECT_EQ(SoundManager::getInstance(), first);
}

TEST_F(SoundManagerTest, RunningLoopIsNeverDoubledAndStopsOnlyWhenClosed) {
    Sounds().PlaySound(SoundName::跑步, 1.0f, -1);
    // The second request for a loop that is already running must not start another player.
    Sounds().PlaySound(SoundName::跑步, 1.0f, -1);
    FrameLoop::RunFrames(1, kFrame);
    ASSERT_EQ(PlayingOf("跑步").size(), 1u);
    EXPECT_TRUE(PlayingOf("跑步")[0].loop);
    EXPECT_TRUE(Sounds().HasPlayLoopSound(SoundName::跑步));
    // A busy player carries the name of its clip.
    EXPECT_EQ(PlayerNames(), std::vector<std::string>{"跑步"});

    Seconds(12.0f);  // no release after 8 s for a loop
    EXPECT_EQ(PlayingOf("跑步").size(), 1u);

    Sounds().CloseLoopSound(SoundName::跑步);
    FrameLoop::RunFrames(1, kFrame);
    EXPECT_TRUE(PlayingOf("跑步").empty());
    // The overload that takes a text finds the same loop as the one that takes the enum, since the
    // member name is the clip name.
    EXPECT_FALSE(Sounds().HasPlayLoopSound("跑步"));
    // The player is not destroyed: it gets the free name and waits in the pool.
    EXPECT_EQ(PlayerNames(), std::vector<std::string>{SoundManager::kFreePlayerName});
    EXPECT_EQ(Sounds().freeAudioSourceArray.size(), 1u);
}

TEST_F(SoundManagerTest, PlayersAreReleasedEightSecondsAfterTheyStart) {
    // A one-shot longer than 8 s is cut off; other play counts loop until then.
    struct Case {
        double clipSeconds;
        int playTimes;
    };
    // A 12 s clip played once would outlast the release. The 0.5 s clips with counts 3 and 0 would
    // end early if they did not loop.
    for (Case c : {Case{12.0, 1}, Case{0.5, 3}, Case{0.5, 0}}) {
        SCOPED_TRACE(testing::Message() << "clip " << c.clipSeconds << " s, playTimes " << c.playTimes);
        Sounds().PlaySound(MakeClip("long", c.clipSeconds), 1.0f, c.playTimes, 0.0f);
        // 7.8 s and then 0.4 s more reach 8.2 s, which brackets the release at 8 s with two frames
        // on either side.
        Seconds(7.8f);
        ASSERT_EQ(PlayingOf("long").size(), 1u);
        // Only a count of 1 plays without looping. A count of 3 does not mean three passes: 0.5 s
        // three times would be over after 1.5 s, but the clip still plays at 7.8 s.
        EXPECT_EQ(PlayingOf("long")[0].loop, c.playTimes != 1);
        Seconds(0.4f);
        EXPECT_TRUE(PlayingOf("long").empty());
        EXPECT_TRUE(Sounds().onPlaySourceArray.empty());
        EXPECT_EQ(Sounds().freeAudioSourceArray.size(), 1u);  // the same player each round
    }
}

// A player can be closed and taken again before the release of its earlier start is due. The first
// start is at 0 s and due at 8 s; the second is at 5 s and due at 13 s.
TEST_F(SoundManagerTest, AnEarlierReleaseDoesNotCutTheNextSoundOfTheSamePlayer) {
    Sounds().PlaySound(MakeClip("first", 20.0), 1.0f, 1, 0.0f);
    Seconds(3.0f);
    Sounds().CloseAllSound();
    Seconds(2.0f);
    Sounds().PlaySound(MakeClip("second", 20.0), 1.0f, 1, 0.0f);  // takes the same player at 5 s
    // An empty free list shows that the second sound took the closed player and did not create a
    // new one, which the rest of the test relies on.
    ASSERT_EQ(Sounds().freeAudioSourceArray.size(), 0u);
    Seconds(4.0f);  // 9 s: the first start's release is due and must leave it alone
    EXPECT_EQ(PlayingOf("second").size(), 1u);
    Seconds(4.2f);  // 13.2 s: its own release
    EXPECT_TRUE(PlayingOf("second").empty());
}

TEST_F(SoundManagerTest, StartPositionIsAShareOfTheClip) {
    Sounds().PlaySound(MakeClip("ten", 10.0), 1.0f, 1, 0.25f);
    // Read before any frame has run, so the position is still the starting one: 0.25 of 10 s is
    // 2.5 s.
    auto playing = PlayingOf("ten");
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_NEAR(playing[0].time, 2.5f, 1e-3);
}

// Tries each way to start an effect while effects are off: by enum, by tiny game sound, by clip
// and in 3D.
TEST_F(SoundManagerTest, EffectsOffPlaysNothingNot3DButMusicGoesOnAndTheSettingIsSaved) {
    Sounds().SetBGM(SoundName::Main_BGM, 0.7f);
    Sounds().PlaySound(SoundName::海浪声, 1.0f, -1);
    Sounds().SwitchSoundMute(true);
    EXPECT_TRUE(PlayingOf("海浪声").empty());  // muting stops what plays

    Sounds().PlaySound(SoundName::CommonClick);
    Sounds().playSound(TinyGameSound::碰到金币);
    Sounds().PlaySound(MakeClip("direct", 1.0), 1.0f, 1, 0.0f);
    Sounds().Play3DSound(SoundName::风声, glm::vec3(1, 0, 0));
    // Two frames give a sound that starts late the chance to show up.
    FrameLoop::RunFrames(2, kFrame);
    auto playing = AudioDevice::Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "Main_BGM");

    // The switch has saved by itself: Restart reads the record from the store, and no test code
    // called Save.
    EXPECT_FALSE(Restart().sound);
    EXPECT_TRUE(PlayerDataManager::playerData().music);
}

TEST_F(SoundManagerTest, CloseAllSoundFreesEveryPlayerAndThePoolIsReused) {
    Sounds().PlaySound(SoundName::CommonClick);
    Sounds().PlaySound(SoundName::跑步, 1.0f, -1);
    Sounds().Play3DSound(SoundName::海浪声, glm::vec3(0, 0, 5));
    // The music player has no clip here, so all three playing sounds are effects.
    ASSERT_EQ(AudioDevice::PlayingCount(), 3);
    ASSERT_EQ(Sounds().onPlaySourceArray.size(), 3u);

    Sounds().CloseAllSound();
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
    EXPECT_TRUE(Sounds().onPlaySourceArray.empty());
    EXPECT_EQ(Sounds().freeAudioSourceArray.size(), 3u);
    auto names = PlayerNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), SoundManager::kFreePlayerName), 3);

    // Three more sounds need no new player; the one that carried the 3D loop plays flat again.
    Sounds().PlaySound(SoundName::CommonClick);
    Sounds().PlaySound(SoundName::点击树);
    Sounds().PlaySound(SoundName::开窗);
    EXPECT_EQ(PlayerNames().size(), 3u);
    // The 3D loop had set spatialBlend to 1 on its player. Reuse must set it back to 0, or a flat
    // sound would fade with distance.
    for (auto* p : Sounds().onPlaySourceArray) EXPECT_EQ(p->spatialBlend, 0.0f) << p->gameObject()->name;
}

// Unlike CloseAllSound, this silences the players without giving them back: both stay in the list
// in use and the free list stays empty.
TEST_F(SoundManagerTest, StopAllSoundStopsButKeepsPlayersInUse) {
    Sounds().PlaySound(SoundName::跑步, 1.0f, -1);
    Sounds().PlaySound(SoundName::CommonClick);
    Sounds().StopAllSound();
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
    EXPECT_EQ(Sounds().onPlaySourceArray.size(), 2u);
    EXPECT_TRUE(Sounds().freeAudioSourceArray.empty());
}

TEST_F(SoundManagerTest, MissingClipPlaysNothingLogsNothingAndIsLookedForAgain) {
    Sounds().PlaySound("没有这个声音");
    Sounds().PlaySound("没有这个声音", 1.0f, -1);
    EXPECT_EQ(Sounds().LoadClip("没有这个声音"), nullptr);
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
    EXPECT_TRUE(Sounds().onPlaySourceArray.empty());
    // The level is Debug in these tests, so this rules out debug lines as well as warnings.
    EXPECT_TRUE(logLines_.empty());

    // The clip turns up in a data folder: the next request plays it.
    auto roots = engine::Resources::Roots();
    // Any existing clip will do as content. The copy takes the missing name, because clips are
    // looked up by file name under Sounds.
    auto source = engine::Resources::FindFile("Sounds/CommonClick", {"wav"});
    ASSERT_TRUE(source);
    std::filesystem::create_directories(dir_ / "Sounds");
    std::filesystem::copy_file(*source, dir_ / "Sounds" / "没有这个声音.wav");
    auto withNew = roots;
    // The temporary folder goes in addition to the existing roots, so the other clips can still be
    // found.
    withNew.push_back(dir_.string());
    engine::Resources::SetRoots(withNew);
    Sounds().PlaySound("没有这个声音");
    // The roots are shared by the whole process, so they are put back before any check that might
    // end the test.
    engine::Resources::SetRoots(roots);
    EXPECT_EQ(PlayingOf("没有这个声音").size(), 1u);
    // The three failed requests left nothing behind. The clip is the first entry of soundArray,
    // and soundDic maps its name to that index, 0.
    EXPECT_EQ(Sounds().soundArray.size(), 1u);
    EXPECT_EQ(Sounds().soundDic.at("没有这个声音"), 0);
}

TEST_F(SoundManagerTest, ThreeDLoopIsSpatialFadesWithDistanceAndStaysPastEightSeconds) {
    auto* ears = engine::GameObject::Create("ears")->AddComponent<engine::AudioListener>();
    // The two sources stand at 4 and 25 along one axis, both inside the maximum distance of 30, so
    // both should be heard but not equally loud.
    Sounds().Play3DSound(SoundName::海浪声, glm::vec3(0, 0, 4));
    Sounds().Play3DSound("风声", glm::vec3(0, 0, 25));
    ASSERT_EQ(Sounds().onPlaySourceArray.size(), 2u);
    engine::AudioSource* near = Sounds().onPlaySourceArray[0];
    engine::AudioSource* far = Sounds().onPlaySourceArray[1];
    EXPECT_EQ(near->gameObject()->name, "海浪声");
    EXPECT_EQ(near->transform().position(), glm::vec3(0, 0, 4));
    EXPECT_TRUE(near->loop);
    EXPECT_EQ(near->spatialBlend, 1.0f);
    EXPECT_EQ(near->spread, 180.0f);
    EXPECT_EQ(near->rolloff.maxDistance, 30.0f);
    EXPECT_EQ(near->rolloff.mode, engine::AudioRolloff::Mode::Custom);

    // Runs past the eight-second release that ends other effects, which must not touch 3D loops.
    Seconds(10.0f);
    EXPECT_EQ(AudioDevice::PlayingCount(), 2);
    EXPECT_GT(near->currentGain(), far->currentGain());
    EXPECT_GT(far->currentGain(), 0.0f);
    ears->transform().SetPosition(glm::vec3(0, 0, 40));  // past the maximum distance from the first
    Seconds(0.2f);
    // From 40 to the source at 4 is a distance of 36, beyond 30, so the gain is exactly zero. The
    // source itself keeps playing.
    EXPECT_EQ(near->currentGain(), 0.0f);

    Sounds().CloseLoopSound("海浪声");
    // Closing by name ends only the named loop; the other one goes on.
    EXPECT_EQ(AudioDevice::PlayingCount(), 1);
    EXPECT_TRUE(Sounds().HasPlayLoopSound("风声"));
}

TEST_F(SoundManagerTest, SettingsComeFromTheRecordAndSwitchesSaveThem) {
    // Set before the test's first Sounds() call, so the settings are in place when the manager is
    // first used.
    PlayerDataManager::playerData().music = false;
    PlayerDataManager::playerData().sound = false;
    EXPECT_FALSE(Sounds().bgm);
    EXPECT_FALSE(Sounds().sound);
    EXPECT_TRUE(Sounds().bgmPlayer->mute);

    // The argument is the mute state, so false turns the music on and the record's music member
    // becomes true.
    Sounds().SwitchBGMMute(false);
    Sounds().SwitchSoundMute(false);
    EXPECT_FALSE(Sounds().bgmPlayer->mute);
    // The record is loaded anew, so both values show that the switches saved without a separate
    // call.
    PlayerData& reloaded = Restart();
    EXPECT_TRUE(reloaded.music);
    EXPECT_TRUE(reloaded.sound);

    Sounds().SwitchBGMMute(true);
    EXPECT_TRUE(Sounds().bgmPlayer->mute);
    EXPECT_FALSE(Restart().music);
}

TEST_F(SoundManagerTest, MusicPlaysLoopsAndPausesAroundAVideo) {
    Sounds().SetBGM(SoundName::Main_BGM, 0.7f);
    auto playing = PlayingOf("Main_BGM");
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(playing[0].loop);
    EXPECT_FLOAT_EQ(Sounds().bgmPlayer->volume, 0.7f);

    Sounds().setBGMClip(TinyGameSound::jump_bgm, 1.0f);
    // The music has a single player, so a new clip takes the place of the old one and does not mix
    // with it.
    EXPECT_TRUE(PlayingOf("Main_BGM").empty());
    EXPECT_EQ(PlayingOf("jump_bgm").size(), 1u);

    Sounds().setBGMPause();
    EXPECT_TRUE(Sounds().bgmPlayer->mute);
    Sounds().setBGMResume();
    EXPECT_FALSE(Sounds().bgmPlayer->mute);
    // With the music setting off, resume must not unmute: it goes back to the setting and does not
    // simply undo the pause.
    Sounds().SwitchBGMMute(true);
    Sounds().setBGMPause();
    Sounds().setBGMResume();
    EXPECT_TRUE(Sounds().bgmPlayer->mute);

    Sounds().StopBGM();
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
}

TEST_F(SoundManagerTest, BackgroundMutesTheMusicAndForegroundRestartsItUnderTheMusicSetting) {
    // Both rounds run on the same manager, so the second also starts from the state that the first
    // left behind.
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        // The comparison at the end of the round is exact, so the debug lines of the round before
        // must be gone.
        logLines_.clear();
        Sounds().SwitchBGMMute(!musicOn);
        Sounds().SetBGM(SoundName::Main_BGM, 1.0f);
        Seconds(1.0f);
        FrameLoop::SetPaused(true);
        EXPECT_TRUE(Sounds().bgmPlayer->mute);
        FrameLoop::SetPaused(false);
        // Coming back follows the setting: unmuted in the first round, still muted in the second.
        EXPECT_EQ(Sounds().bgmPlayer->mute, !musicOn);
        // Muted music still counts as playing, so this holds in the round with music off too.
        ASSERT_EQ(PlayingOf("Main_BGM").size(), 1u);
        // A full second had been played before the pause, so a position near zero means the clip
        // was restarted, not continued.
        EXPECT_NEAR(PlayingOf("Main_BGM")[0].time, 0.0f, 1e-4);  // from the start again
        auto debug = LinesAt(engine::LogLevel::Debug);
        // One line for going to the background and one for coming back, in that order and with no
        // other debug line between them.
        EXPECT_EQ(debug, (std::vector<std::string>{"进入后台", "进入前台"}));
    }
}

// The relay takes the sound as plain text and hands it on to the manager; the result must be a
// single pass, not a loop.
TEST_F(SoundManagerTest, RelayPlaysANamedSoundOnceAtFullVolume) {
    auto* relay = engine::GameObject::Create("relay")->AddComponent<JustForPlaySounds>();
    relay->PlaySounds("CommonClick");
    auto playing = PlayingOf("CommonClick");
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_FALSE(playing[0].loop);
    // The relay's sound is the only effect started in this test, so its player is at index 0.
    EXPECT_FLOAT_EQ(Sounds().onPlaySourceArray[0]->volume, 1.0f);
}
