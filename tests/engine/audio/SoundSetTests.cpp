// The synthesised sound set: every sound the game plays has a clip, and the synthesiser's recipes
// are checked with clear errors.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "AudioTestSupport.h"
#include "SoundRecipe.h"
#include "SoundSynth.h"

using namespace engine;
using nlohmann::json;

namespace {
// Parses the recipe file again on each call, so no test can see another's changes. A missing,
// empty or malformed file makes json::parse throw, which fails the calling test rather than giving
// it an empty list.
json RecipeList() {
    std::ifstream in(PURRHAVEN_SOUND_RECIPES);
    return json::parse(in);
}

// Sounds without a "group" count as group "" and are skipped when a real group is asked for. An
// entry whose group matches must also carry "value", because the const lookup has no fallback. The
// result is a set, so it tells which values occur, not how many sounds share one.
std::set<int> Values(const json& list, const std::string& group) {
    std::set<int> out;
    for (auto& s : list["sounds"])
        if (s.value("group", "") == group) out.insert(s["value"].get<int>());
    return out;
}

// Both ends are included: Range(1, 50) holds 50 values. A first above last gives an empty set.
std::set<int> Range(int first, int last) {
    std::set<int> out;
    for (int v = first; v <= last; ++v) out.insert(v);
    return out;
}

// Wraps the text of one recipe object in the {"sounds": [...]} document that ParseRecipes takes
// and returns its only entry. Exceptions from ParseRecipes pass straight through, which the
// refusal test depends on.
SoundRecipe ParseOne(const std::string& text) { return ParseRecipes(json::parse(R"({"sounds": [)" + text + "]}"))[0]; }
}  // namespace

TEST(SoundSetTest, EveryRecipeHasALoadableClipOfASensibleLength) {
    json list = RecipeList();
    // Keeps the loop from passing on an empty or truncated list.
    ASSERT_GT(list["sounds"].size(), 100u);
    for (auto& s : list["sounds"]) {
        std::string name = s["name"];
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(PURRHAVEN_GENERATED_ASSETS_DIR) + "/Sounds/" + name + ".wav"));
        auto clip = AudioClip::Load("Sounds/" + name);
        // An ASSERT, because the clip is dereferenced below; the first sound that does not load
        // therefore ends the whole test.
        ASSERT_TRUE(clip);
        if (s.value("music", false)) {
            EXPECT_GE(clip->length(), 8.0f);
            EXPECT_LE(clip->length(), 16.0f);
        } else {
            EXPECT_GT(clip->length(), 0.02f);
            EXPECT_LE(clip->length(), 4.0f);
        }
        int16_t peak = 0;
        for (int16_t v : clip->data()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
        // Samples are 16-bit, so 8000 is roughly a quarter of the full scale of 32767.
        EXPECT_GT(peak, 8000) << "too quiet";
    }
}

TEST(SoundSetTest, BothSoundEnumerationsAreCoveredMemberByMember) {
    json list = RecipeList();
    // SoundName: 1..50 and 1000..1037 (0 is None and plays nothing); TinyGameSound: 2000..2013.
    std::set<int> soundName = Range(1, 50);
    // The two ranges do not overlap, so merge moves over all 38 values and leaves 50 + 38 = 88.
    soundName.merge(Range(1000, 1037));
    EXPECT_EQ(Values(list, "SoundName"), soundName);
    EXPECT_EQ(Values(list, "TinyGameSound"), Range(2000, 2013));
    std::map<std::string, int> byName;
    // Sounds without a value are entered as -1, which matches none of the numbers expected below.
    for (auto& s : list["sounds"]) byName[s["name"]] = s.value("value", -1);
    for (auto [name, value] : std::map<std::string, int>{{"Main_BGM", 1}, {"礼物盒开盒", 3}, {"MiniGameBGM3", 29}, {"剃毛", 50},
                                                         {"小游戏背景", 1000}, {"烟花", 1037}, {"失败", 2000}, {"fly_胜利", 2013}})
        EXPECT_EQ(byName[name], value) << name;
}

TEST(SoundSetTest, NamesPlayedAsTextHaveClips) {
    // Variants and names that the game plays by text rather than by enumeration member.
    for (std::string name : {"点击猫拖动时随机4", "点击猫拖动时随机5", "捡垃圾点击时随机播1", "捡垃圾点击时随机播2", "button", "抽纸",
                             "治疗", "叮", "Bubble", "Explode", "Bomb", "BombHorizontal", "ColorBomb", "Stone", "Void", "Sticky",
                             "Leaf", "Ice", "Cloud", "Shoot", "Energy", "LevelComplete", "StarProgressBar", "1016", "1018"})
        EXPECT_TRUE(AudioClip::Load("Sounds/" + name)) << name;
}

TEST(SoundSynthTest, RenderingIsReproducibleAndLoopsHaveTheirExactLength) {
    SoundRecipe noisy = ParseOne(R"({"name": "a", "loop": true, "length": 0.5,
        "parts": [{"type": "noise", "dur": 0.5, "lowpass": [800]}, {"type": "tone", "dur": 0.5, "freq": 333}]})");
    SoundSynth synth;
    auto first = synth.Render(noisy);
    EXPECT_EQ(first, synth.Render(noisy));
    // 0.5 s at 22050 samples a second is exactly 11025; a looped sound may not ring on past its
    // length.
    EXPECT_EQ(first.size(), 11025u);
    noisy.name = "b";  // noise is seeded by name: another sound sounds different
    EXPECT_NE(first, synth.Render(noisy));

    // At 120 bpm a beat lasts 0.5 s, so a step of half a beat is 0.25 s and the fourth step starts
    // at 0.75 s.
    SoundRecipe jingle = ParseOne(R"({"name": "j", "parts": [{"type": "melody", "bpm": 120, "step": 0.5, "score": "C5 E5 - G5+C6"}]})");
    auto samples = synth.Render(jingle);
    EXPECT_GT(samples.size(), 22050u * 0.75);  // four quarter-second steps, and the last chord rings on
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // The recipe sets no "peak", so this is the default level: 0.7 * 32767 is about 22937, with a
    // little room for rounding.
    EXPECT_NEAR(peak, 0.7 * 32767, 2);
}

TEST(SoundSynthTest, BadRecipesAreRefusedNamingTheSoundAndField) {
    struct Case {
        const char* recipe;
        const char* message;
    };
    const Case cases[] = {
        {R"({"name": "../escape", "parts": [{"type": "tone"}]})", "not usable as a file name"},
        {R"({"name": "a/b", "parts": [{"type": "tone"}]})", "not usable as a file name"},
        {R"({"name": "x", "parts": []})", "sound \"x\": needs a list of \"parts\""},
        {R"({"name": "x", "parts": [{"type": "drone"}]})", "sound \"x\" part #0: unknown part type \"drone\""},
        {R"({"name": "x", "parts": [{"type": "tone", "freq": [440, 0]}]})", "\"freq\" values must be above zero"},
        {R"({"name": "x", "parts": [{"type": "tone", "dur": "long"}]})", "\"dur\" must be a number"},
        {R"({"name": "x", "parts": [{"type": "noise", "color": "purple"}]})", "unknown noise colour \"purple\""},
        {R"({"name": "x", "parts": [{"type": "melody"}]})", "needs a \"score\""},
        {R"({"name": "x", "peak": 3, "parts": [{"type": "tone"}]})", "\"peak\" in (0, 1]"},
        {R"({"name": "x", "parts": [{"type": "noise", "lowpas": [500]}]})", "part #0: unknown field \"lowpas\""},
        {R"({"name": "x", "loop": "yes", "parts": [{"type": "tone"}]})", "\"loop\" must be true or false"},
    };
    // Only std::runtime_error counts as a refusal. The JSON library's own exceptions derive from
    // std::exception directly and would escape the catch, so a wrong type has to be detected by
    // the recipe parser itself.
    for (const auto& c : cases) {
        try {
            ParseOne(c.recipe);
            ADD_FAILURE() << "accepted: " << c.recipe;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A repeated name can only show up with two entries in one list, so this case bypasses
    // ParseOne.
    EXPECT_THROW(ParseRecipes(json::parse(R"({"sounds": [{"name": "x", "parts": [{"type": "tone"}]},
                                                          {"name": "x", "parts": [{"type": "tone"}]}]})")),
                 std::runtime_error);
    // Scores are read when rendering.
    SoundSynth synth;
    EXPECT_THROW(synth.Render(ParseOne(R"({"name": "x", "parts": [{"type": "melody", "score": "C5 H9"}]})")), std::runtime_error);
    EXPECT_THROW(synth.Render(ParseOne(R"({"name": "x", "parts": [{"type": "drums", "score": "k.z."}]})")), std::runtime_error);
}
