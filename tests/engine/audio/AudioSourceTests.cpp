/*
 * Drives audio sources frame by frame in silent mode and checks their position, their state and
 * the gain and pan worked out for them. The frame loop moves time on by a sixtieth of a second per
 * frame, so the expected values follow from counting frames. Settings are changed on the source or
 * the listener, a frame is run, and the result is then read back. The last test needs no device,
 * as it asks the rolloff for gains directly.
 */
#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;
using audiotest::MakeClip;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public audiotest::AudioTest {
protected:
    void SetUp() override {
        // The device is opened after the base setup, and silent mode makes the results independent
        // of the sound hardware.
        AudioTest::SetUp();
        AudioDevice::Open({.silent = true});
    }
    // The source is returned without being started, so a test can still change its settings before
    // calling Play.
    AudioSource* NewSource(const std::string& name, std::shared_ptr<AudioClip> clip, glm::vec3 at = {0, 0, 0}) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        auto* s = g->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
};
}  // namespace

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthThenStops) {
    AudioSource* s = NewSource("a", MakeClip("half", 0.5));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    FrameLoop::RunFrames(29);  // 0.483 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29 * kFrame, 1e-4);
    EXPECT_EQ(AudioDevice::PlayingCount(), 1);
    // The total is now 31 frames, about 0.517 seconds, which is past the half-second clip.
    FrameLoop::RunFrames(2);
    EXPECT_FALSE(s->isPlaying());
    // A source that ran to its end goes back to the start instead of keeping its last position.
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
}

TEST_F(AudioSourceTest, LoopWrapsAroundAndKeepsPlaying) {
    AudioSource* s = NewSource("a", MakeClip("quarter", 0.25));
    s->loop = true;
    s->Play();
    FrameLoop::RunFrames(40);  // 0.667 s: two and a bit rounds
    EXPECT_TRUE(s->isPlaying());
    // 40 frames are 0.667 seconds. Two full rounds take 0.5 of that, which leaves a position near
    // 0.167.
    EXPECT_NEAR(s->time(), std::fmod(40 * kFrame, 0.25f), 1e-3);
    s->loop = false;  // finishes the round it is in
    // About 0.083 seconds remain in the round, which is five frames, so six carry the source past
    // its end.
    FrameLoop::RunFrames(6);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, TimeRunsOnUnscaledFrameTimeAndStandsStillInTheBackground) {
    AudioSource* s = NewSource("a", MakeClip("half", 0.5));
    // At scale 0 scaled time stands still, so progress of the sound can come only from unscaled
    // time.
    Time::SetTimeScale(0);
    s->Play();
    FrameLoop::RunFrames(10);
    EXPECT_NEAR(s->time(), 10 * kFrame, 1e-4);
    FrameLoop::SetPaused(true);
    FrameLoop::RunFrames(100);
    // A hundred frames would be more than enough to end the clip, but while paused they do not
    // count, and the source still reports that it is playing.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 10 * kFrame, 1e-4);
    FrameLoop::SetPaused(false);
    // With the ten frames from before this makes 35, about 0.583 seconds, so the clip ends.
    FrameLoop::RunFrames(25);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StartPositionPauseAndRestart) {
    auto clip = MakeClip("one", 1.0);
    AudioSource* s = NewSource("a", clip);
    // A position set before Play is kept as the point to start from.
    s->SetTime(0.75f);
    s->Play();
    EXPECT_NEAR(s->time(), 0.75f, 1e-6);
    FrameLoop::RunFrames(6);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    FrameLoop::RunFrames(60);
    // Six frames moved the position from 0.75 to 0.85, and the sixty run after Pause added
    // nothing.
    EXPECT_NEAR(s->time(), 0.85f, 1e-3);
    s->UnPause();
    FrameLoop::RunFrames(10);  // the quarter second left runs out
    EXPECT_FALSE(s->isPlaying());

    // Play again without a position starts over; a position past the end is clamped inside the clip.
    s->Play();
    // The start position set earlier was used up by the first Play and does not apply again.
    EXPECT_EQ(s->time(), 0.0f);
    s->SetTime(5.0f);
    // The limit lies just short of the clip's end, so a source placed too far still has a valid
    // position.
    EXPECT_LT(s->time(), 1.0f);
    EXPECT_GT(s->time(), 0.99f);
    s->SetTime(-3.0f);
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, ChangingTheClipDisablingOrDestroyingStops) {
    AudioSource* a = NewSource("a", MakeClip("x", 2.0));
    AudioSource* b = NewSource("b", MakeClip("y", 2.0));
    AudioSource* c = NewSource("c", MakeClip("z", 2.0));
    a->Play(), b->Play(), c->Play();
    FrameLoop::RunFrames(1);
    ASSERT_EQ(AudioDevice::PlayingCount(), 3);
    // Each source is stopped in a different way: a new clip, an inactive object and a destroyed
    // one. The frame that follows gives all three the time to take effect before the count is
    // read.
    a->clip = MakeClip("other", 2.0);
    b->gameObject()->SetActive(false);
    Object::Destroy(c->gameObject());
    FrameLoop::RunFrames(1);
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
    EXPECT_TRUE(AudioDevice::Playing().empty());
    // An inactive source does not start; playOnAwake starts when enabled.
    b->Play();
    EXPECT_FALSE(b->isPlaying());
    b->playOnAwake = true;
    b->gameObject()->SetActive(true);
    // Becoming active starts the source at once, without a frame in between.
    EXPECT_TRUE(b->isPlaying());
}

TEST_F(AudioSourceTest, PlayingListNamesWhatPlaysWithItsMix) {
    AudioSource* s = NewSource("a", MakeClip("海浪声", 3.0));
    s->loop = true;
    s->volume = 0.5f;
    s->Play();
    FrameLoop::RunFrames(3);
    auto playing = AudioDevice::Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "海浪声");
    EXPECT_TRUE(playing[0].loop);
    // The listing carries the mixed gain, which is the volume alone here because the sound is flat
    // and the listener's volume is not changed.
    EXPECT_NEAR(playing[0].gain, 0.5f, 1e-6);
    EXPECT_FALSE(playing[0].heard);  // silent mode
    EXPECT_EQ(playing[0].source, s);
    EXPECT_TRUE(AudioDevice::IsPlaying("海浪声"));
    EXPECT_FALSE(AudioDevice::IsPlaying("风声"));
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndVolumeScales) {
    AudioSource* s = NewSource("a", MakeClip("x", 2.0));
    s->Play();
    s->volume = 0.3f;
    // A frame is run after each change, since gain is read as the mix last worked it out.
    FrameLoop::RunFrames(1);
    EXPECT_NEAR(s->currentGain(), 0.3f, 1e-6);
    s->mute = true;
    FrameLoop::RunFrames(1);
    EXPECT_EQ(s->currentGain(), 0.0f);
    EXPECT_TRUE(s->isPlaying());
    s->mute = false;
    // The 7 counts as 1, and the listener's 0.5 then halves it to the expected 0.5.
    s->volume = 7.0f;  // clamped
    AudioListener::SetVolume(0.5f);
    FrameLoop::RunFrames(1);
    EXPECT_NEAR(s->currentGain(), 0.5f, 1e-6);
    // The listener's volume is static and would outlast this test, so it is put back for those
    // that follow.
    AudioListener::SetVolume(1.0f);
}

TEST_F(AudioSourceTest, ThreeDimensionalSoundFallsWithDistanceAndPansToItsSide) {
    GameObject* ears = GameObject::Create("camera");
    ears->AddComponent<AudioListener>();
    auto clip = MakeClip("x", 5.0);
    AudioSource* near = NewSource("near", clip, {2, 0, 0});
    AudioSource* far = NewSource("far", clip, {20, 0, 0});
    AudioSource* left = NewSource("left", clip, {-5, 0, 0});
    AudioSource* flat = NewSource("flat", clip, {20, 0, 0});
    // The source named flat is left out and keeps its default blend. It stands at the same place
    // as far, which makes it the comparison for a sound that ignores distance.
    for (AudioSource* s : {near, far, left}) {
        s->spatialBlend = 1;
        s->rolloff.mode = AudioRolloff::Mode::Linear;
        s->rolloff.maxDistance = 30;
    }
    for (AudioSource* s : {near, far, left, flat}) s->Play();
    FrameLoop::RunFrames(1);
    EXPECT_GT(near->currentGain(), far->currentGain());
    // The default minimum distance is 1, so at 20 the sound has covered 19 of the 29 units down to
    // silence, and the gain is about 0.345.
    EXPECT_NEAR(far->currentGain(), 1.0f - 19.0f / 29.0f, 1e-4);
    EXPECT_GT(near->currentPan(), 0.9f);  // +x is the listener's right
    EXPECT_LT(left->currentPan(), -0.9f);
    EXPECT_EQ(flat->currentGain(), 1.0f);  // 2D: no distance, no panning
    EXPECT_EQ(flat->currentPan(), 0.0f);

    // Turning the listener around swaps the sides; moving away fades to silence at maxDistance.
    ears->transform().SetEulerAngles({0, 180, 0});
    // From here near is 42 units away and far is 60, both beyond the maximum of 30. They still lie
    // towards +x, which is now the listener's left.
    ears->transform().SetPosition({-40, 0, 0});
    FrameLoop::RunFrames(1);
    // The pan follows the direction even though the source is already out of hearing range.
    EXPECT_LT(near->currentPan(), -0.9f);
    EXPECT_EQ(far->currentGain(), 0.0f);

    // Half blend goes half way; a spread of 180 degrees keeps it centred.
    ears->transform().SetPosition({0, 0, 0});
    far->spatialBlend = 0.5f;
    near->spread = 180;
    FrameLoop::RunFrames(1);
    // Half of the gain stays at full level and the other half follows the distance, so 0.5 plus
    // half of 0.345 gives about 0.672.
    EXPECT_NEAR(far->currentGain(), 0.5f + 0.5f * (1.0f - 19.0f / 29.0f), 1e-4);
    // The listener is still turned around, yet the wide spread takes away the sideways shift.
    EXPECT_NEAR(near->currentPan(), 0.0f, 1e-5);
}

TEST_F(AudioSourceTest, CopiedSettingsMakeAnEqualPlayer) {
    AudioSource* tmpl = NewSource("soundplayer", MakeClip("x", 1.0));
    tmpl->volume = 0.4f, tmpl->loop = true, tmpl->spatialBlend = 1, tmpl->spread = 180;
    // The values are the mode, the minimum and maximum distance, and curve keys that pair a
    // distance with a gain.
    tmpl->rolloff = {AudioRolloff::Mode::Custom, 1, 30, {{0, 1}, {30, 0}}};
    AudioSource* copy = NewSource("copy", nullptr);
    copy->CopySettingsFrom(*tmpl);
    // Both sources point to the same clip object, so the samples are shared and not duplicated.
    EXPECT_EQ(copy->clip, tmpl->clip);
    EXPECT_EQ(copy->volume, 0.4f);
    EXPECT_TRUE(copy->loop);
    EXPECT_EQ(copy->rolloff.maxDistance, 30);
    EXPECT_EQ(copy->rolloff.curve.size(), 2u);
    // Copying settings must not start the receiving source.
    EXPECT_FALSE(copy->isPlaying());
}

TEST(AudioRolloffTest, GainByDistanceForEachMode) {
    AudioRolloff log{AudioRolloff::Mode::Logarithmic, 2, 40, {}};
    AudioRolloff lin{AudioRolloff::Mode::Linear, 2, 12, {}};
    AudioRolloff custom{AudioRolloff::Mode::Custom, 1, 30, {{5, 1}, {10, 0.5f}, {30, 0}}};
    AudioRolloff emptyCurve{AudioRolloff::Mode::Custom, 1, 30, {}};
    struct Case {
        // This is a reference, so the rolloffs above have to live as long as the table.
        const AudioRolloff& r;
        float distance;
        float gain;
    };
    // Logarithmic gain is minimum over distance, so 2 / 8 gives 0.25, and it stops falling at 2 /
    // 40. Linear gives (12 - 7) / (12 - 2), or 0.5. A custom curve is interpolated between keys:
    // 20 lies midway between 10 and 30 and gets 0.25. Outside the keys the nearest one holds, and
    // a curve without keys gives full gain. A negative distance counts as close by, while NaN
    // under linear rolloff yields silence.
    const Case cases[] = {
        {log, 0, 1},       {log, 2, 1},        {log, 8, 0.25f},  {log, 40, 0.05f}, {log, 400, 0.05f},  // held past max
        {lin, 1, 1},       {lin, 7, 0.5f},     {lin, 12, 0},     {lin, 99, 0},
        {custom, 0, 1},    {custom, 7.5f, 0.75f}, {custom, 20, 0.25f}, {custom, 30, 0}, {custom, 50, 0},
        {emptyCurve, 25, 1}, {log, -3, 1},     {lin, std::nanf(""), 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.r.GainAt(c.distance), c.gain, 1e-5) << "distance " << c.distance;
}
