/*
 * Turns the JSON recipe list into SoundRecipe values and checks it on the way. ParseRecipes walks
 * the sounds in order and hands each entry of a "parts" list to ParsePart; both read fields
 * through small typed readers that return a fallback when the key is absent and throw when the
 * type is wrong. A `where` text, built from the sound's number, then its name, then the part's
 * number, travels down these calls so that a message can say which entry is at fault. The first
 * problem throws, so a caller gets the whole list or nothing.
 */
#include "SoundRecipe.h"

#include <initializer_list>
#include <set>
#include <stdexcept>

using nlohmann::json;

namespace {
// Never returns, so the code after a failed check may rely on the checked condition without an
// else branch.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// The fallback stands in for an absent key only. A key that is present with null fails the type
// check.
double Number(const json& j, const char* key, double fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
    return j[key].get<double>();
}

std::string Text(const json& j, const char* key, const std::string& fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_string()) Fail(where, std::string("\"") + key + "\" must be a text");
    return j[key].get<std::string>();
}

// A number or a list of numbers.
std::vector<double> Numbers(const json& j, const char* key, std::vector<double> fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (v.is_number()) return {v.get<double>()};
    // An empty list is refused, so an empty result can only come from the fallback. Glide relies
    // on this: it needs at least one point.
    if (!v.is_array() || v.empty()) Fail(where, std::string("\"") + key + "\" must be a number or a list of numbers");
    std::vector<double> out;
    for (auto& e : v) {
        if (!e.is_number()) Fail(where, std::string("\"") + key + "\" must hold numbers only");
        out.push_back(e.get<double>());
    }
    return out;
}

// A misspelt field would otherwise be ignored without a word.
void CheckKeys(const json& j, std::initializer_list<const char*> known, const std::string& where) {
    for (auto& [key, value] : j.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) Fail(where, "unknown field \"" + key + "\"");
    }
}

// Glide multiplies by ratios of neighbouring points, so a zero or negative point would break it.
// The test is written as !(v > 0) so that a NaN fails as well.
void CheckPositive(const std::vector<double>& values, const char* key, const std::string& where) {
    for (double v : values)
        if (!(v > 0)) Fail(where, std::string("\"") + key + "\" values must be above zero");
}

SoundPart ParsePart(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a part must be an object");
    // One key list serves the four types, so a tone that carries a "score" passes here. A new
    // field must be added to this list as well as read below.
    CheckKeys(j, {"type", "at", "dur", "amp", "attack", "decay", "release", "wave", "freq", "harmonics", "vibrato", "tremolo",
                  "color", "lowpass", "highpass", "bpm", "step", "score", "noteDecay"},
              where);
    // Starts from the defaults of SoundPart; many reads below pass the current value back in as
    // the fallback, so those defaults live in one place.
    SoundPart p;
    std::string type = Text(j, "type", "", where);
    if (type == "tone") p.type = SoundPart::Type::Tone;
    else if (type == "noise") p.type = SoundPart::Type::Noise;
    else if (type == "melody") p.type = SoundPart::Type::Melody;
    else if (type == "drums") p.type = SoundPart::Type::Drums;
    else Fail(where, "unknown part type \"" + type + "\" (tone, noise, melody or drums)");
    p.at = Number(j, "at", 0, where);
    p.dur = Number(j, "dur", p.dur, where);
    p.amp = Number(j, "amp", 1, where);
    p.attack = Number(j, "attack", p.attack, where);
    p.decay = Number(j, "decay", 0, where);
    p.release = Number(j, "release", p.release, where);
    p.wave = Text(j, "wave", p.wave, where);
    if (p.wave != "sine" && p.wave != "triangle" && p.wave != "square" && p.wave != "saw")
        Fail(where, "unknown wave \"" + p.wave + "\" (sine, triangle, square or saw)");
    p.freq = Numbers(j, "freq", p.freq, where);
    CheckPositive(p.freq, "freq", where);
    // Entries start at the 2nd partial and are added to what the wave has there: [0, 0.5] leaves
    // the 2nd alone and adds 0.5 to the 3rd.
    p.harmonics = Numbers(j, "harmonics", {}, where);
    auto vibrato = Numbers(j, "vibrato", {0, 0}, where);
    auto tremolo = Numbers(j, "tremolo", {0, 0}, where);
    // A single number is read as a list of one, so it is refused here too.
    if (vibrato.size() != 2 || tremolo.size() != 2) Fail(where, "\"vibrato\" and \"tremolo\" are [rate, depth]");
    p.vibratoRate = vibrato[0];
    p.vibratoDepth = vibrato[1];
    p.tremoloRate = tremolo[0];
    p.tremoloDepth = tremolo[1];
    p.color = Text(j, "color", p.color, where);
    if (p.color != "white" && p.color != "pink" && p.color != "brown")
        Fail(where, "unknown noise colour \"" + p.color + "\" (white, pink or brown)");
    p.lowpass = Numbers(j, "lowpass", {}, where);
    p.highpass = Numbers(j, "highpass", {}, where);
    CheckPositive(p.lowpass, "lowpass", where);
    CheckPositive(p.highpass, "highpass", where);
    p.bpm = Number(j, "bpm", p.bpm, where);
    p.step = Number(j, "step", p.step, where);
    p.score = Text(j, "score", "", where);
    p.noteDecay = Number(j, "noteDecay", p.noteDecay, where);
    // Checked for each type, used or not. `dur` and `bpm` must be above zero because the synth
    // divides by them.
    if (p.at < 0 || p.dur <= 0 || p.attack < 0 || p.decay < 0 || p.release < 0 || p.bpm <= 0 || p.step <= 0)
        Fail(where, "times, durations and tempo must not be negative (durations and tempo above zero)");
    if ((p.type == SoundPart::Type::Melody || p.type == SoundPart::Type::Drums) && p.score.empty())
        Fail(where, "a melody or drum part needs a \"score\"");
    return p;
}
}  // namespace

// The characters are read as unsigned so that bytes above 0x7f, as in UTF-8 names, do not turn
// negative and count as control characters. Dots are refused only when they make up the whole name
// "." or "..".
bool IsSafeSoundName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == 0x7f) return false;
    return true;
}

std::vector<SoundRecipe> ParseRecipes(const json& document) {
    if (!document.is_object() || !document.contains("sounds") || !document["sounds"].is_array())
        Fail("recipe list", "expected an object with a \"sounds\" list");
    std::vector<SoundRecipe> out;
    std::set<std::string> seen;
    size_t index = 0;
    for (const json& j : document["sounds"]) {
        std::string where = "sound #" + std::to_string(index++);
        if (!j.is_object()) Fail(where, "must be an object");
        SoundRecipe r;
        // Read before CheckKeys so that a message about an unknown field can already quote the
        // name instead of the number, which counts from 0.
        r.name = Text(j, "name", "", where);
        if (!IsSafeSoundName(r.name)) Fail(where, "\"name\" is missing or not usable as a file name");
        where = "sound \"" + r.name + "\"";
        CheckKeys(j, {"name", "group", "value", "loop", "music", "length", "peak", "parts"}, where);
        // insert() reports false in `second` for a name already in the set. Two sounds of one name
        // would end up in the same output file.
        if (!seen.insert(r.name).second) Fail(where, "named twice");
        r.group = Text(j, "group", "ByName", where);
        r.value = static_cast<int>(Number(j, "value", -1, where));
        // Checked ahead of the value() calls so that a wrong type is reported with the sound's
        // name.
        for (const char* flag : {"loop", "music"})
            if (j.contains(flag) && !j[flag].is_boolean()) Fail(where, std::string("\"") + flag + "\" must be true or false");
        r.loop = j.value("loop", false);
        r.music = j.value("music", false);
        r.length = Number(j, "length", 0, where);
        r.peak = Number(j, "peak", r.music ? 0.6 : 0.7, where);
        if (r.length < 0 || r.peak <= 0 || r.peak > 1) Fail(where, "\"length\" must not be negative and \"peak\" in (0, 1]");
        if (!j.contains("parts") || !j["parts"].is_array() || j["parts"].empty()) Fail(where, "needs a list of \"parts\"");
        size_t partIndex = 0;
        // Parts count from 0, so "part #1" in a message is the second one.
        for (const json& p : j["parts"]) r.parts.push_back(ParsePart(p, where + " part #" + std::to_string(partIndex++)));
        out.push_back(std::move(r));
    }
    return out;
}
