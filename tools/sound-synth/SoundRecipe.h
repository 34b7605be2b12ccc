#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One sound of the recipe list: its name (the clip's resource name under "Sounds/") and how to make it.
// A recipe is a few layered parts, each placed at a time offset:
//   tone   - an oscillator gliding through frequency breakpoints (meows, chirps, chimes, hums, ticks)
//   noise  - white, pink or brown noise through sweeping low/high-pass filters (splashes, wind, swishes)
//   melody - notes in a text score at a tempo (music and jingles)
//   drums  - a step pattern of kick, snare and hat
struct SoundPart {
    enum class Type { Tone, Noise, Melody, Drums };
    Type type = Type::Tone;
    double at = 0;     // seconds from the start
    double dur = 0.2;  // seconds (tone, noise)
    double amp = 1;
    // Envelope: linear attack, optional exponential decay (time constant), linear release at the end.
    double attack = 0.005, decay = 0, release = 0.02;
    // tone
    std::string wave = "sine";  // sine, triangle, square, saw
    std::vector<double> freq{440};  // breakpoints spread evenly over the duration, glided in pitch
    std::vector<double> harmonics;  // extra partial amplitudes (2nd, 3rd, ...)
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    double tremoloRate = 0, tremoloDepth = 0;  // Hz, 0..1
    // noise
    std::string color = "white";   // white, pink, brown
    std::vector<double> lowpass;   // cutoff breakpoints in Hz (none: open)
    std::vector<double> highpass;  // cutoff breakpoints in Hz (none: open)
    // melody and drums
    double bpm = 120, step = 0.5;  // beats per score token
    std::string score;             // melody: "C5 E5 - . C5+E5+G5"; drums: "k.h.s.h."
    double noteDecay = 0.35;       // melody: time constant of each note's decay (0: sustained)
};

struct SoundRecipe {
    std::string name;
    std::string group;  // "SoundName", "TinyGameSound", "CatClip", "ByName"
    int value = -1;     // the enumeration value where the group is an enumeration
    bool loop = false;  // made to loop without a seam
    bool music = false;
    double length = 0;  // seconds; 0: as long as the parts
    double peak = 0.7;  // loudest sample, of full scale
    std::vector<SoundPart> parts;
};

// Reads the recipe list. Throws std::runtime_error naming the sound and field at fault.
std::vector<SoundRecipe> ParseRecipes(const nlohmann::json& document);
// A sound name that is safe as a file name: not empty, no path separators or "..", no control characters.
bool IsSafeSoundName(const std::string& name);
