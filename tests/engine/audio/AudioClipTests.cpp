/*
 * Loads sound files and checks their length, rate, channels and samples, or the one log line a
 * failure leaves. Helpers put WAV files together byte by byte in a temporary folder, so the result
 * can be worked out beforehand or a header spoilt on purpose. A clip asked for by resource path
 * may be absent without a word, while one asked for by file name is reported. Keeping samples is a
 * switch on the class and affects the loads that follow it.
 */
#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "engine/assets/Resources.h"

using namespace engine;
using audiotest::LogCapture;

namespace {
namespace fs = std::filesystem;

// The process id keeps test programs running side by side apart. Tests within one process share
// the folder and write over files of the same name.
std::string TempDir() {
    auto dir = fs::temp_directory_path() / ("purrhaven-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir.string();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Writes the lowest n bytes of v, least significant first: 22050 is 0x5622, so two bytes give
// 0x22, 0x56.
std::string Le(uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return s;
}

// A PCM WAV file of `frames` frames, filled with a ramp.
std::string Wav(int rate, int channels, int bits, int frames) {
    int frameBytes = channels * bits / 8;
    std::string data;
    // 8-bit samples are unsigned around 128, so the ramp runs from 128 to 177 and starts again.
    // 16-bit ones rise by 7 and wrap in the cast.
    for (int i = 0; i < frames * channels; ++i) data += bits == 8 ? Le(128 + (i % 50), 1) : Le(static_cast<uint16_t>(i * 7), 2);
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 ahead of the
    // samples. The RIFF size leaves out the first 8, hence 36 plus the data.
    return "RIFF" + Le(36 + static_cast<uint32_t>(data.size()), 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(channels, 2) +
           Le(rate, 4) + Le(rate * frameBytes, 4) + Le(frameBytes, 2) + Le(bits, 2) + "data" + Le(static_cast<uint32_t>(data.size()), 4) + data;
}

// The length a generated 16-bit mono WAV has by its size on disk.
double LengthByFileSize(const std::string& path) { return (fs::file_size(path) - 44) / 2.0 / 22050.0; }
}  // namespace

TEST(AudioClipTest, GeneratedClipsLoadByResourcePathWithTheirLength) {
    for (std::string name : {"CommonClick", "礼物盒开盒", "Main_BGM", "1018"}) {
        SCOPED_TRACE(name);
        auto file = Resources::FindFile("Sounds/" + name, {"wav"});
        ASSERT_TRUE(file) << "no generated clip";
        auto clip = AudioClip::Load("Sounds/" + name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->channels(), 1);
        // Two bytes a sample at 22050 a second: a file of 44144 bytes holds 44100 bytes of sound,
        // exactly 1 s. This holds only for a plain 44-byte header.
        EXPECT_NEAR(clip->length(), LengthByFileSize(*file), 1e-4);
        EXPECT_GT(clip->length(), 0.0f);
    }
}

TEST(AudioClipTest, OtherWavFormatsAreConvertedToSixteenBit) {
    std::string dir = TempDir();
    WriteBytes(dir + "/stereo8.wav", Wav(11025, 2, 8, 5512));
    auto clip = AudioClip::LoadFile(dir + "/stereo8.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "stereo8");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 11025);
    EXPECT_EQ(clip->sampleFrames(), 5512);
    // 5512 / 11025 is slightly under half a second, hence the tolerance.
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);
    // 8-bit 128 is silence; 128 + 10 is a small positive sample once widened.
    EXPECT_EQ(clip->data()[0], 0);
    // Channels alternate in the data, so index 10 is the first channel of frame 5. Its byte is
    // 138; less 128 and shifted by 8 that gives 2560.
    EXPECT_EQ(clip->data()[10], 10 << 8);
}

TEST(AudioClipTest, AbsentResourceYieldsNothingQuietly) {
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Sounds/no such sound"), nullptr);
    // A path that climbs out of the resource folders is treated like an absent one: null and no
    // log line.
    EXPECT_EQ(AudioClip::Load("../outside/Sounds/CommonClick"), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AudioClipTest, BrokenFilesAreReportedByNameAndYieldNothing) {
    std::string dir = TempDir();
    struct Case {
        const char* file;
        std::string bytes;
        const char* fault;
    };
    std::string wav = Wav(22050, 1, 16, 100);
    std::string badFormat = wav;
    // Byte 20 is the low byte of the encoding tag, after 12 bytes of RIFF header and the format
    // chunk's name and size.
    badFormat[20] = 0x55;  // an unknown encoding tag
    // The content decides the kind, not the file extension. The 12 bytes of header-only.wav are
    // enough to be taken for a WAV but hold no format chunk, and junk.ogg has only the right first
    // four letters, so both get past the first check and fail later.
    const Case cases[] = {
        {"empty.wav", "", "neither a WAV nor an Ogg"},
        {"text.wav", "just some text, not audio", "neither a WAV nor an Ogg"},
        {"header-only.wav", wav.substr(0, 12), "broken"},
        {"bad-format.wav", badFormat, "broken"},
        {"junk.ogg", "OggS" + std::string(200, '\x01'), "Ogg Vorbis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = dir + "/" + c.file;
        WriteBytes(path, c.bytes);
        // A new capture for each case, so the count of one line covers this file alone.
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadFile(path), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.file), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.fault), std::string::npos) << log.lines[0];
    }
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadFile(dir + "/missing.wav"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("missing.wav"), std::string::npos);
}

// A run that opens no mixer lets the samples go and keeps all a source needs: the length, rate and
// channels. A broken file is still found.
TEST(AudioClipTest, ClipsLoadedWithoutSamplesKeepTheirLengthAndTheirFaults) {
    std::string dir = TempDir();
    WriteBytes(dir + "/stereo8.wav", Wav(11025, 2, 8, 5512));
    WriteBytes(dir + "/header-only.wav", Wav(22050, 1, 16, 100).substr(0, 12));
    auto kept = AudioClip::LoadFile(dir + "/stereo8.wav");
    AudioClip::SetKeepSamples(false);
    auto light = AudioClip::LoadFile(dir + "/stereo8.wav");
    LogCapture log;
    auto broken = AudioClip::LoadFile(dir + "/header-only.wav");
    // Switched back before the first ASSERT, which returns at once on failure and would leave
    // later tests in this process with clips that have no samples.
    AudioClip::SetKeepSamples(true);
    ASSERT_TRUE(kept && light);
    EXPECT_TRUE(light->data().empty());
    EXPECT_EQ(light->sampleFrames(), kept->sampleFrames());
    EXPECT_EQ(light->length(), kept->length());
    EXPECT_EQ(light->channels(), 2);
    EXPECT_EQ(light->frequency(), 11025);
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}
