#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClipDeviceBuffer;

// A decoded sound: interleaved signed 16-bit samples at the clip's own rate and channel count.
// Clips are shared (std::shared_ptr) between the sources that play them.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Reads a WAV or Ogg Vorbis file (told apart by their contents). The clip is named after the file
    // without folder and extension. A file that is absent or cannot be decoded logs an error naming the
    // file and the fault and yields nullptr.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath);
    // Loads the resource `resourcePath` ("Sounds/CommonClick") from "<path>.wav" or "<path>.ogg" in the
    // data folders. Absent: nullptr and nothing logged (callers decide); present but broken: logged.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // Whether the clips loaded from now on keep their samples (they do unless told otherwise). A
    // process that opens no mixer for its whole run (a headless one) turns this off: its clips are
    // still decoded, so a broken file is found as ever, and keep their rate, channels and length, so
    // sources play for as long as they would; only the samples nobody hears are let go.
    static void SetKeepSamples(bool keep);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const;
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    int sampleFrames() const { return frames_; }
    // Empty for a clip loaded while samples are not kept.
    const std::vector<int16_t>& data() const { return samples_; }

private:
    friend class AudioDevice;
    // The samples converted to the open device's format, made on first play on that device.
    AudioClipDeviceBuffer* deviceBuffer_ = nullptr;

    std::string name_;
    std::vector<int16_t> samples_;
    int frames_ = 0;
    int frequency_;
    int channels_;
};

}  // namespace engine
