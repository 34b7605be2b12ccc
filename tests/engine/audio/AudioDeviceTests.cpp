/*
 * Runs the audio device in its closed, silent and headless modes and checks that playing sources
 * keep their state whichever one is active. Sources count as playing by the frames that pass,
 * while mixer channels are taken only when a driver is really open, so the tests compare
 * PlayingCount with channelsInUse. The mode belongs to the whole process, and the tests expect to
 * start with the device closed.
 */
#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

using namespace engine;
using audiotest::LogCapture;
using audiotest::MakeClip;

namespace {
using AudioDeviceTest = audiotest::AudioTest;

AudioSource* PlayingSource(const std::string& name, double seconds, bool loop) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->clip = MakeClip(name, seconds);
    s->loop = loop;
    // Clip and loop are set beforehand, so the source has them from its first frame.
    s->Play();
    return s;
}
}  // namespace

TEST_F(AudioDeviceTest, SilentModePlaysStateWiseWithoutAnyDevice) {
    LogCapture log;
    EXPECT_EQ(AudioDevice::Open({.silent = true}), AudioMode::Silent);
    EXPECT_TRUE(AudioDevice::driverName().empty());
    AudioSource* once = PlayingSource("once", 0.2, false);
    PlayingSource("loop", 0.2, true);
    // Six frames of a sixtieth make 0.1 seconds, half of the short clip. The ten that follow bring
    // it to about 0.27, past its end, while the looping source goes on.
    FrameLoop::RunFrames(6);
    EXPECT_EQ(AudioDevice::PlayingCount(), 2);
    // Both sources count as playing, yet silent mode takes no mixer channel for them.
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
    FrameLoop::RunFrames(10);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(AudioDevice::PlayingCount(), 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioDeviceTest, SourcesKeepTheirStateWhenNothingWasOpened) {
    ASSERT_EQ(AudioDevice::mode(), AudioMode::Closed);
    AudioSource* s = PlayingSource("x", 0.1, false);
    FrameLoop::RunFrames(3);
    EXPECT_TRUE(s->isPlaying());
    // Eight frames in all are about 0.13 seconds, more than the clip's 0.1.
    FrameLoop::RunFrames(5);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioDeviceTest, HeadlessRunMixesToTheDummyDriverOrFallsBackToSilence) {
    LogCapture log;
    AudioMode mode = AudioDevice::Open({.headless = true});
    // Which of the two comes back depends on the machine, so both are accepted and the rest of the
    // test needs the dummy driver.
    ASSERT_TRUE(mode == AudioMode::Dummy || mode == AudioMode::Silent);
    if (mode == AudioMode::Silent) {
        // No SDL dummy driver on this machine: the one line says so and sources still run.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("running silent"), std::string::npos);
        GTEST_SKIP() << log.lines[0];
    }
    EXPECT_EQ(AudioDevice::driverName(), "dummy");
    EXPECT_TRUE(log.lines.empty());

    AudioSource* a = PlayingSource("a", 0.5, true);
    AudioSource* b = PlayingSource("b", 0.5, false);
    // A quarter second, or 15 frames, is left from here. The source does not loop, so it must end
    // during the 16 frames run further down.
    b->SetTime(0.25f);  // a part started mid-clip
    FrameLoop::RunFrames(1);
    EXPECT_EQ(AudioDevice::channelsInUse(), 2);
    for (auto& p : AudioDevice::Playing()) EXPECT_TRUE(p.heard) << p.clip;

    // More sources than the first channels: the mixer grows.
    std::vector<AudioSource*> many;
    for (int i = 0; i < 20; ++i) many.push_back(PlayingSource("m" + std::to_string(i), 2.0, false));
    FrameLoop::RunFrames(1);
    // The twenty new sources join a and b, each on a channel of its own.
    EXPECT_EQ(AudioDevice::channelsInUse(), 22);

    for (auto* s : many) s->Stop();
    FrameLoop::RunFrames(16);  // b's quarter second runs out
    EXPECT_FALSE(b->isPlaying());
    // With b at its end and the twenty stopped, the looping a holds the last channel.
    EXPECT_EQ(AudioDevice::channelsInUse(), 1);

    // Closing keeps the state; opening again makes it heard again.
    AudioDevice::Close();
    FrameLoop::RunFrames(1);
    EXPECT_TRUE(a->isPlaying());
    // Only a is still playing, so index 0 is that source here and after the device opens again.
    EXPECT_FALSE(AudioDevice::Playing()[0].heard);
    AudioDevice::Open({.headless = true});
    FrameLoop::RunFrames(1);
    EXPECT_TRUE(AudioDevice::Playing()[0].heard);
    Object::DestroyImmediate(a->gameObject());
    // No frame runs in between, so destroying the source must free its channel at once.
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}

TEST_F(AudioDeviceTest, OpeningTwiceKeepsTheFirstMode) {
    EXPECT_EQ(AudioDevice::Open({.silent = true}), AudioMode::Silent);
    // A second Open does not switch modes but returns the one already active. To change it, the
    // device has to be closed first.
    EXPECT_EQ(AudioDevice::Open({.headless = true}), AudioMode::Silent);
    AudioDevice::Close();
    EXPECT_EQ(AudioDevice::mode(), AudioMode::Closed);
}
