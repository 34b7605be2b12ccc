/*
 * Checks how playing sources, the audio device and its conversion of clips behave. Most tests
 * start sources on new game objects, advance the frame loop, then compare the sources' own state
 * with the device's counts of playing sources and channels in use. The fixture resets the loop and
 * closes the device around its tests, so a test picks a mode by opening the device or leaves it
 * closed. The last test needs neither: it sets SDL's conversion of a whole clip beside
 * ConvertForDevice, byte for byte.
 */
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "AudioTestSupport.h"
#include "engine/audio/AudioConversion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

using namespace engine;
using audiotest::LogCapture;
using audiotest::MakeClip;

namespace {
using AudioDeviceTest = audiotest::AudioTest;

// The clip and the loop flag are set before Play, so playback starts with both. The returned
// pointer is borrowed: the source goes with its game object.
AudioSource* PlayingSource(const std::string& name, double seconds, bool loop) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->clip = MakeClip(name, seconds);
    s->loop = loop;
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
    // Six frames of 1/60 s are 0.1 s, half of either clip; ten more make about 0.27 s, past the
    // end of the one that does not loop.
    FrameLoop::RunFrames(6);
    EXPECT_EQ(AudioDevice::PlayingCount(), 2);
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
    FrameLoop::RunFrames(10);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(AudioDevice::PlayingCount(), 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioDeviceTest, SourcesKeepTheirStateWhenNothingWasOpened) {
    ASSERT_EQ(AudioDevice::mode(), AudioMode::Closed);
    AudioSource* s = PlayingSource("x", 0.1, false);
    // Three frames are 0.05 s of a 0.1 s clip and eight are about 0.13 s, so the source must keep
    // time by the frame loop, with no device to drive it.
    FrameLoop::RunFrames(3);
    EXPECT_TRUE(s->isPlaying());
    FrameLoop::RunFrames(5);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioDeviceTest, HeadlessRunMixesToTheDummyDriverOrFallsBackToSilence) {
    LogCapture log;
    AudioMode mode = AudioDevice::Open({.headless = true});
    ASSERT_TRUE(mode == AudioMode::Dummy || mode == AudioMode::Silent);
    if (mode == AudioMode::Silent) {
        // No SDL dummy driver on this machine: the one line says so and sources still run.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("running silent"), std::string::npos);
        // The skip returns from the test, so what follows can count on the dummy driver.
        GTEST_SKIP() << log.lines[0];
    }
    EXPECT_EQ(AudioDevice::driverName(), "dummy");
    EXPECT_TRUE(log.lines.empty());

    AudioSource* a = PlayingSource("a", 0.5, true);
    AudioSource* b = PlayingSource("b", 0.5, false);
    b->SetTime(0.25f);  // a part started mid-clip
    FrameLoop::RunFrames(1);
    EXPECT_EQ(AudioDevice::channelsInUse(), 2);
    for (auto& p : AudioDevice::Playing()) EXPECT_TRUE(p.heard) << p.clip;

    // More sources than the first channels: the mixer grows.
    std::vector<AudioSource*> many;
    // At two seconds each, none of the twenty runs out before it is stopped; with a and b they
    // take 22 channels.
    for (int i = 0; i < 20; ++i) many.push_back(PlayingSource("m" + std::to_string(i), 2.0, false));
    FrameLoop::RunFrames(1);
    EXPECT_EQ(AudioDevice::channelsInUse(), 22);

    for (auto* s : many) s->Stop();
    // With the two frames already run this makes 18, or 0.3 s, against the 0.25 s that b had left.
    FrameLoop::RunFrames(16);  // b's quarter second runs out
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(AudioDevice::channelsInUse(), 1);

    // Closing keeps the state; opening again makes it heard again.
    AudioDevice::Close();
    FrameLoop::RunFrames(1);
    EXPECT_TRUE(a->isPlaying());
    // The others have stopped or run out, so entry 0 is a.
    EXPECT_FALSE(AudioDevice::Playing()[0].heard);
    AudioDevice::Open({.headless = true});
    FrameLoop::RunFrames(1);
    EXPECT_TRUE(AudioDevice::Playing()[0].heard);
    // No frame is run after this, so the channel has to be given back during the destruction
    // itself.
    Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}

TEST_F(AudioDeviceTest, OpeningTwiceKeepsTheFirstMode) {
    EXPECT_EQ(AudioDevice::Open({.silent = true}), AudioMode::Silent);
    EXPECT_EQ(AudioDevice::Open({.headless = true}), AudioMode::Silent);
    AudioDevice::Close();
    EXPECT_EQ(AudioDevice::mode(), AudioMode::Closed);
}

// What the mixer plays is what SDL's own conversion of the whole clip makes, cut to whole frames, and
// the device copy holds no scratch room beyond it.
TEST(AudioDeviceConversionTest, DeviceCopyIsSdlsConversionInABufferOfItsSize) {
    struct Case {
        const char* what;
        int clipRate, clipChannels;
        Uint16 format;
        int channels, rate;
    };
    const Case cases[] = {
        {"mono 22050 to 16-bit stereo 44100", 22050, 1, AUDIO_S16SYS, 2, 44100},
        {"as the device takes it", 44100, 2, AUDIO_S16SYS, 2, 44100},
        {"stereo 22050 to float stereo 48000", 22050, 2, AUDIO_F32SYS, 2, 48000},
        {"mono 22050 to 16-bit mono 11025", 22050, 1, AUDIO_S16SYS, 1, 11025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A third of a second: 22050 / 3 = 7350 frames, which is 14700 samples in stereo.
        std::vector<int16_t> samples(static_cast<size_t>(c.clipRate / 3) * c.clipChannels);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(9000 * std::sin(i * 0.37) + i % 7);
        AudioClip clip("tone", samples, c.clipRate, c.clipChannels);

        SDL_AudioCVT cvt{};
        // SDL returns 0 when the formats already match, 1 when a conversion is needed and a
        // negative number on failure.
        ASSERT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, c.clipChannels, c.clipRate, c.format, c.channels, c.rate), 0);
        size_t inBytes = samples.size() * sizeof(int16_t);
        // SDL converts in place, so the buffer holds the input at its start and has room for
        // len_mult times as much.
        std::vector<uint8_t> expected(inBytes * std::max(1, cvt.len_mult));
        std::memcpy(expected.data(), samples.data(), inBytes);
        size_t outBytes = inBytes;
        if (cvt.needed) {
            cvt.buf = expected.data();
            cvt.len = static_cast<int>(inBytes);
            ASSERT_EQ(SDL_ConvertAudio(&cvt), 0);
            outBytes = static_cast<size_t>(cvt.len_cvt);
        }
        // 16-bit stereo gives 16 / 8 * 2 = 4 bytes a frame and float stereo 8; an incomplete frame
        // at the end is cut off.
        size_t frameBytes = SDL_AUDIO_BITSIZE(c.format) / 8 * c.channels;
        expected.resize(outBytes - outBytes % frameBytes);

        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(ConvertForDevice(clip, c.format, c.channels, c.rate, bytes, error)) << error;
        EXPECT_EQ(bytes, expected);
        EXPECT_EQ(bytes.capacity(), bytes.size());
        // About the clip's third of a second at the device's rate.
        EXPECT_NEAR(static_cast<double>(bytes.size() / frameBytes), c.rate / 3.0, c.rate / 50.0);
    }
}
