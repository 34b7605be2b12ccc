#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"

namespace audiotest {

// A mono clip of `seconds` of a quiet sine at 22050 Hz.
inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(std::lround(seconds * 22050)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(3000 * std::sin(i * 0.1));
    return std::make_shared<engine::AudioClip>(name, std::move(samples), 22050, 1);
}

// Collects log lines of warning level and above.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warning) lines.push_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous_); }
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

// Every test starts with a fresh frame loop and the device closed, and leaves them so.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameLoop::Reset();
        engine::AudioDevice::Close();
    }
    void TearDown() override {
        engine::FrameLoop::Reset();
        engine::AudioDevice::Close();
    }
};

}  // namespace audiotest
