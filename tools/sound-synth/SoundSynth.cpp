/*
 * Mixes the parts of a recipe into one buffer of doubles and converts that to 16-bit samples.
 * Render measures the parts with PartEnd, sizes the Mix and lets each part add itself to it;
 * melodies and drum patterns are broken into short tones and noise bursts that go through the same
 * RenderTone and RenderNoise. Level is settled last, by scaling the buffer's peak to the recipe's,
 * so part amplitudes matter only relative to each other. Noise seeds come from the sound's name
 * and the position of the part and step, which keeps renders repeatable.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kLoopCrossfade = 0.08;  // seconds of overlap where a loop's long parts meet themselves

// Folds in one byte at a time, so the order of characters counts. A result of zero becomes 1
// because a xorshift generator started at zero stays there.
uint64_t Hash(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h ? h : 1;
}

// xorshift64*: small, fast and the same on every machine.
struct Rng {
    uint64_t state;
    double Next() {  // uniform in [-1, 1)
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        uint64_t v = state * 2685821657736338717ull;
        // The shift keeps 53 bits, which a double holds exactly. Dividing by 2^52 gives [0, 2),
        // and subtracting 1 centres it.
        return static_cast<double>(v >> 11) / 4503599627370496.0 - 1.0;
    }
};

// A value gliding through breakpoints spread evenly over u in [0, 1], geometrically (pitch-like).
double Glide(const std::vector<double>& points, double u) {
    if (points.size() == 1) return points[0];
    // With points {130, 48} and u = 0.5, pos is 0.5 and the result is 130 * sqrt(48 / 130), about
    // 79, where a linear glide would give 89.
    double pos = std::clamp(u, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    // At u = 1 pos equals the last index. Capping i one below it makes frac 1, so the last point
    // is reached without reading past the end.
    size_t i = std::min(static_cast<size_t>(pos), points.size() - 2);
    double frac = pos - static_cast<double>(i);
    return points[i] * std::pow(points[i + 1] / points[i], frac);
}

// The factors multiply, so attack, decay and release may overlap in a short part. `t` counts from
// the start of the part, and each stage is skipped at zero, which also avoids dividing by it.
double Envelope(const SoundPart& p, double t, double dur) {
    double e = 1.0;
    if (p.attack > 0 && t < p.attack) e *= t / p.attack;
    if (p.decay > 0) e *= std::exp(-t / p.decay);
    if (p.release > 0 && t > dur - p.release) e *= std::max(0.0, (dur - t) / p.release);
    // Swings between 1 and 1 - depth and starts at 1, so tremolo only ever lowers the level.
    if (p.tremoloDepth > 0) e *= 1.0 - p.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * p.tremoloRate * t));
    return e;
}

// Partial amplitudes of the band-limited waves (index n-1 for the n-th partial).
double WaveCoefficient(const std::string& wave, int n) {
    if (wave == "sine") return n == 1 ? 1.0 : 0.0;
    if (wave == "saw") return 0.55 / n;
    if (n % 2 == 0) return 0.0;
    if (wave == "square") return 0.75 / n;
    // The sign flips from one odd partial to the next: 0.81 for n = 1, -0.09 for n = 3, about
    // 0.032 for n = 5.
    return 0.81 * ((n / 2) % 2 ? -1.0 : 1.0) / (n * n);  // triangle
}

// Returns -1 for anything but a capital letter, an optional # or b, and an octave in digits. A4
// gives 12 * 5 + 9 = 69, and Cb4 gives 60 - 1 = 59, the same as B3.
int MidiOf(const std::string& note) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return -1;
    int pc = base[note[0] - 'A'];
    size_t i = 1;
    if (note[i] == '#') pc += 1, ++i;
    else if (note[i] == 'b') pc -= 1, ++i;
    if (i >= note.size()) return -1;
    int octave = 0;
    for (; i < note.size(); ++i) {
        if (note[i] < '0' || note[i] > '9') return -1;
        octave = octave * 10 + (note[i] - '0');
    }
    return 12 * (octave + 1) + pc;
}

// Splits on white space. A lone "|" is a bar line for the reader and takes no time.
std::vector<std::string> Tokens(const std::string& score) {
    std::istringstream in(score);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        if (t != "|") out.push_back(t);
    return out;
}

// Each character is a step, apart from spaces and bar lines: "k.h. | s.h." has eight. A tab or
// line break counts as a step and is then refused by RenderDrums.
std::vector<char> DrumSteps(const std::string& score) {
    std::vector<char> out;
    for (char c : score)
        if (c != ' ' && c != '|') out.push_back(c);
    return out;
}
}  // namespace

// The sound being mixed: a loop wraps whatever runs past its end back onto its start.
struct SoundSynth::Mix {
    std::vector<double> samples;
    bool wrap = false;
    void Add(long index, double value) {
        long n = static_cast<long>(samples.size());
        if (n == 0 || index < 0) return;
        // In a loop of n samples, index n + 3 lands on sample 3. Otherwise whatever runs past the
        // end is dropped.
        if (index >= n) {
            if (!wrap) return;
            index %= n;
        }
        samples[index] += value;
    }
};

// Rests and holds count as tokens, so four tokens at step 0.5 and 120 bpm last 4 * 0.25 = 1
// second. The release that RenderMelody adds after a note is not included.
double SoundSynth::PartEnd(const SoundPart& part, const std::string& where) const {
    double stepSeconds = part.step * 60.0 / part.bpm;
    switch (part.type) {
        case SoundPart::Type::Melody: return part.at + stepSeconds * static_cast<double>(Tokens(part.score).size());
        case SoundPart::Type::Drums: return part.at + stepSeconds * static_cast<double>(DrumSteps(part.score).size());
        default: return part.at + part.dur;
    }
}

// Adds up to 16 sine partials per sample. The duration is a separate argument because Render may
// stretch a loop's part beyond its own `dur`.
void SoundSynth::RenderTone(const SoundPart& p, double dur, Mix& mix) const {
    constexpr int kMaxPartials = 16;
    // The wave's own partials plus the extra harmonics, as one table of amplitudes.
    double partials[kMaxPartials] = {};
    for (int n = 1; n <= kMaxPartials; ++n) partials[n - 1] = WaveCoefficient(p.wave, n);
    for (size_t h = 0; h < p.harmonics.size() && h + 2 <= static_cast<size_t>(kMaxPartials); ++h) partials[h + 1] += p.harmonics[h];
    // The highest partial in use bounds the inner loop, so a plain sine needs a single pass.
    int used = 1;
    for (int n = 1; n <= kMaxPartials; ++n)
        if (partials[n - 1] != 0) used = n;

    long start = std::lround(p.at * rate_);
    long n = std::lround(dur * rate_);
    double phase = 0;
    // Partials above 45% of the sample rate are left out, as they would fold back as false tones.
    // At 22050 Hz and f = 3000 the limit is 9922.5 / 3000, so three partials remain. The first is
    // kept in any case.
    double nyquist = rate_ * 0.45;
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate_;
        double f = Glide(p.freq, t / dur);
        if (p.vibratoDepth > 0) f *= std::pow(2.0, p.vibratoDepth * std::sin(kTwoPi * p.vibratoRate * t) / 12.0);
        int limit = std::clamp(static_cast<int>(nyquist / f), 1, used);
        // sin(k x) for k = 1.. by the Chebyshev recurrence: one sine and one cosine per sample.
        double x = kTwoPi * phase;
        // Uses sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x), starting from sin(0) = 0 and sin(x).
        double c2 = 2.0 * std::cos(x);
        double previous = 0.0, current = std::sin(x), v = 0.0;
        for (int k = 1; k <= limit; ++k) {
            v += partials[k - 1] * current;
            double next = c2 * current - previous;
            previous = current;
            current = next;
        }
        mix.Add(start + i, v * p.amp * Envelope(p, t, dur));
        // Phase is summed in cycles because f changes from sample to sample; computing it as f * t
        // would bend the pitch during glides and vibrato. Dropping whole cycles keeps the number
        // small and precise.
        phase += f / rate_;
        phase -= std::floor(phase);
    }
}

// Each sample depends on the filter states left by the one before, so the samples must be made in
// order.
void SoundSynth::RenderNoise(const SoundPart& p, double dur, uint64_t seed, Mix& mix) const {
    Rng rng{seed};
    long start = std::lround(p.at * rate_);
    long n = std::lround(dur * rate_);
    double b0 = 0, b1 = 0, b2 = 0, brown = 0;  // pink and brown filter states
    double lp1 = 0, lp2 = 0, hp1 = 0, hp2 = 0;
    double nyquist = rate_ * 0.5;
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate_;
        double x = rng.Next();
        if (p.color == "pink") {
            // Three smoothers with long, middle and short memory add up to a spectrum that falls
            // gently with frequency. They must all read the white x before it is replaced.
            b0 = 0.99765 * b0 + x * 0.0990460;
            b1 = 0.96300 * b1 + x * 0.2965164;
            b2 = 0.57000 * b2 + x * 1.0526913;
            x = (b0 + b1 + b2 + x * 0.1848) * 0.3;
        } else if (p.color == "brown") {
            // A random walk with a leak: the division pulls it back towards zero, so it stays
            // within [-1, 1].
            brown = (brown + 0.02 * x) / 1.02;
            x = brown * 3.5;
        }
        if (!p.lowpass.empty()) {
            double fc = std::min(Glide(p.lowpass, t / dur), nyquist * 0.95);
            // Smoothing factor for the cutoff, worked out per sample because the cutoff may glide:
            // 1000 Hz at a rate of 22050 gives about 0.25. The two stages in series make the slope
            // steeper.
            double a = 1.0 - std::exp(-kTwoPi * fc / rate_);
            lp1 += a * (x - lp1);
            lp2 += a * (lp1 - lp2);
            // The gain goes to x and not back into lp2, so it does not build up. At a rate of
            // 22050 and 1000 Hz it is about 3.3, and it reaches the cap of 6 below about 306 Hz.
            x = lp2 * std::min(6.0, std::sqrt(nyquist / fc));  // keep narrow noise about as loud
        }
        if (!p.highpass.empty()) {
            double fc = std::min(Glide(p.highpass, t / dur), nyquist * 0.95);
            double a = 1.0 - std::exp(-kTwoPi * fc / rate_);
            // Each stage subtracts its own low-passed copy, which leaves the highs.
            hp1 += a * (x - hp1);
            double y = x - hp1;
            hp2 += a * (y - hp2);
            x = y - hp2;
        }
        mix.Add(start + i, x * p.amp * Envelope(p, t, dur));
    }
}

void SoundSynth::RenderMelody(const SoundPart& p, const std::string& where, Mix& mix) const {
    auto tokens = Tokens(p.score);
    double stepSeconds = p.step * 60.0 / p.bpm;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        // A hold was already counted by the note before it; after a rest it is simply more
        // silence.
        if (token == "." || token == "-") continue;
        // "C5 - - E5" gives C5 three steps.
        size_t held = 1;
        while (i + held < tokens.size() && tokens[i + held] == "-") ++held;
        std::vector<int> notes;
        std::stringstream chord(token);
        for (std::string note; std::getline(chord, note, '+');) {
            int midi = MidiOf(note);
            if (midi < 0) throw std::runtime_error(where + ": cannot read the note \"" + note + "\" in the score");
            notes.push_back(midi);
        }
        // The copy keeps the part's wave, harmonics, vibrato and tremolo; timing, envelope, level
        // and pitch are set per note.
        SoundPart note = p;
        note.type = SoundPart::Type::Tone;
        note.at = p.at + stepSeconds * static_cast<double>(i);
        // The release comes on top of the held time and so overlaps the next note. With steps of
        // 0.25 s a single note lasts 0.25 + 0.08 = 0.33 s.
        note.release = std::min(0.08, stepSeconds * 0.5);
        note.dur = stepSeconds * static_cast<double>(held) + note.release;
        note.attack = std::max(p.attack, 0.004);
        note.decay = p.noteDecay;
        // Keeps chords about as loud as single notes: each of three notes gets 0.58 of the level.
        note.amp = p.amp / std::sqrt(static_cast<double>(notes.size()));
        for (int midi : notes) {
            note.freq = {440.0 * std::pow(2.0, (midi - 69) / 12.0)};
            RenderTone(note, note.dur, mix);
        }
    }
}

void SoundSynth::RenderDrums(const SoundPart& p, const std::string& where, uint64_t seed, Mix& mix) const {
    auto steps = DrumSteps(p.score);
    double stepSeconds = p.step * 60.0 / p.bpm;
    for (size_t i = 0; i < steps.size(); ++i) {
        double at = p.at + stepSeconds * static_cast<double>(i);
        // A fresh part for each hit, so of the drum part only its amplitude, timing and score have
        // an effect.
        SoundPart hit;
        hit.at = at;
        switch (steps[i]) {
            case '.': break;
            case 'k':  // kick: a fast falling sine
                hit.dur = 0.22, hit.freq = {130, 48}, hit.decay = 0.07, hit.amp = p.amp;
                RenderTone(hit, hit.dur, mix);
                break;
            case 's':  // snare: a bright noise crack over a short body tone
                hit.dur = 0.16, hit.highpass = {1500}, hit.decay = 0.045, hit.amp = p.amp * 0.55;
                // The step number shifts the seed so that repeated hits do not all play the same
                // noise.
                RenderNoise(hit, hit.dur, seed + i * 7919, mix);
                // The same hit is reused for the body: RenderTone ignores the high-pass and
                // RenderNoise ignored the frequency.
                hit.freq = {200, 160}, hit.amp = p.amp * 0.35, hit.decay = 0.04;
                RenderTone(hit, hit.dur, mix);
                break;
            case 'h':  // closed hat
            case 'o':  // open hat
                hit.dur = steps[i] == 'h' ? 0.05 : 0.16, hit.highpass = {7000}, hit.decay = steps[i] == 'h' ? 0.015 : 0.06;
                hit.amp = p.amp * 0.3;
                RenderNoise(hit, hit.dur, seed + i * 104729, mix);
                break;
            default:
                throw std::runtime_error(where + ": unknown drum step '" + std::string(1, steps[i]) +
                                         "' (k kick, s snare, h hat, o open hat, . rest)");
        }
    }
}

std::vector<int16_t> SoundSynth::Render(const SoundRecipe& recipe) const {
    const std::string where = "sound \"" + recipe.name + "\"";
    double end = 0;
    for (auto& part : recipe.parts) end = std::max(end, PartEnd(part, where));
    // A given length wins over the parts' own, even when it is shorter.
    double length = recipe.length > 0 ? recipe.length : end;
    // Extends an explicit length too. The default noteDecay of 0.35 gives the full 0.6 s; a decay
    // of 0 gives 0.08 s, enough for the longest release. Loops skip this because their tails wrap
    // around.
    if (!recipe.loop) {
        for (auto& part : recipe.parts)  // let the last notes ring out
            if (part.type == SoundPart::Type::Melody) length = std::max(length, PartEnd(part, where) + std::min(0.6, part.noteDecay * 3 + 0.08));
    }
    Mix mix;
    mix.wrap = recipe.loop;
    mix.samples.assign(static_cast<size_t>(std::max(1L, std::lround(length * rate_))), 0.0);

    uint64_t seed = Hash(recipe.name);
    for (size_t k = 0; k < recipe.parts.size(); ++k) {
        // A copy, since the loop adjustments below must not change the recipe.
        SoundPart part = recipe.parts[k];
        double dur = part.dur;
        if (recipe.loop && (part.type == SoundPart::Type::Tone || part.type == SoundPart::Type::Noise)) {
            // Periodic things complete whole cycles over the loop so that its end meets its start.
            auto whole = [&](double rate) { return rate > 0 ? std::max(1.0, std::round(rate * length)) / length : rate; };
            // A rate of 5.3 Hz in a 2 s loop makes 10.6 cycles, which is rounded to 11 and gives
            // 5.5 Hz.
            part.tremoloRate = whole(part.tremoloRate);
            part.vibratoRate = whole(part.vibratoRate);
            if (part.at <= 0 && dur >= length - 1e-9) {
                // A part as long as the loop runs on past the end and fades across its own start.
                if (part.freq.size() == 1) part.freq[0] = whole(part.freq[0]);
                // The extra 0.08 s wraps onto the start, where the old end fades out while the new
                // start fades in; the two ramps add up to one. Decay is cleared because it would
                // leave the end quieter than the start it meets.
                dur = length + kLoopCrossfade;
                part.attack = part.release = kLoopCrossfade;
                part.decay = 0;
            }
        }
        switch (part.type) {
            case SoundPart::Type::Tone: RenderTone(part, dur, mix); break;
            case SoundPart::Type::Noise: RenderNoise(part, dur, seed + k * 31337, mix); break;
            case SoundPart::Type::Melody: RenderMelody(part, where, mix); break;
            case SoundPart::Type::Drums: RenderDrums(part, where, seed + k * 65537, mix); break;
        }
    }

    auto& s = mix.samples;
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    // Loops are left alone: cutting or fading the end would open the seam.
    if (!recipe.loop && peak > 0) {
        // Trim the silent tail, then fade the last few milliseconds so nothing clicks.
        size_t last = s.size();
        while (last > 1 && std::abs(s[last - 1]) < peak * 0.01) --last;
        s.resize(last);
        size_t fade = std::min<size_t>(s.size(), static_cast<size_t>(rate_ * 0.005));
        // The last sample is multiplied by 0 and the factor rises going backwards, over 110
        // samples at 22050 Hz.
        for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
    }
    // A silent buffer gets scale 0 instead of a division by zero.
    double scale = peak > 0 ? recipe.peak * 32767.0 / peak : 0.0;
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(s[i] * scale), -32767L, 32767L));
    return out;
}
