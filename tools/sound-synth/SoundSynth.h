#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "SoundRecipe.h"

// Renders recipes into mono 16-bit samples. The same recipe always gives the same samples (noise is
// seeded from the sound's name), so builds are reproducible.
class SoundSynth {
public:
    explicit SoundSynth(int sampleRate = 22050) : rate_(sampleRate) {}
    int sampleRate() const { return rate_; }

    // Throws std::runtime_error for a score it cannot read.
    std::vector<int16_t> Render(const SoundRecipe& recipe) const;

private:
    struct Mix;
    void RenderTone(const SoundPart& part, double seconds, Mix& mix) const;
    void RenderNoise(const SoundPart& part, double seconds, uint64_t seed, Mix& mix) const;
    void RenderMelody(const SoundPart& part, const std::string& where, Mix& mix) const;
    void RenderDrums(const SoundPart& part, const std::string& where, uint64_t seed, Mix& mix) const;
    double PartEnd(const SoundPart& part, const std::string& where) const;

    int rate_;
};
