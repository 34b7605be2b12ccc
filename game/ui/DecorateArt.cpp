/*
 * Draws decoration pictures in code from their names and checks that the pictures named by the
 * decoration table can be found. A name is split into kind and number, PatternOf turns these into
 * a colour function over one tile, and Draw samples that function into a texture. Texture uses the
 * pattern as it is, while Icon adds a tint or label look and a rimmed badge shape. Both keep
 * results in their own static map, which is not synchronised, so calls belong on one thread.
 * HasTexture and HasIcon reuse the name step, which keeps them in line with what can be drawn.
 */
#include "DecorateArt.h"

#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/DecorateItemInfoExcelData.h"
#include "game/foundation/ExcelRowsReader.h"

namespace {
using glm::vec3;
using Pattern = std::function<vec3(float u, float v)>;  // u, v in 0..1 over one tile

constexpr int kTextureSize = 128;
constexpr int kIconSize = 96;
constexpr int kLabelSize = 120;

// Takes 0xRRGGBB: 0xFF9F43 gives (255, 159, 67) / 255, about (1.00, 0.62, 0.26).
vec3 Hex(unsigned rgb) {
    return vec3((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.0f;
}

float Smooth(float edge, float d) {  // 1 inside (d < 0), soft over a pixel or two
    // The edge itself gives 0.5, and the ramp is `edge` wide in total: with 1.5 it falls from 1 at
    // d = -0.75 to 0 at d = 0.75.
    return glm::clamp(0.5f - d / edge, 0.0f, 1.0f);
}

// `count` is the number of colour pairs: 8 makes 16 bands. A whole number keeps the rhythm
// unbroken where tiles meet, since a tile begins with `a` and ends with `b`.
vec3 Stripes(float u, int count, vec3 a, vec3 b) {
    return std::fmod(u * static_cast<float>(count), 1.0f) < 0.5f ? a : b;
}

// Puts one dot in the middle of each of count x count cells, with the radius as a share of a cell.
// For 6 cells over 128 pixels a cell is about 21 pixels, so radius 0.14 is about 3 pixels.
vec3 Dots(float u, float v, int count, float radius, vec3 ground, vec3 dot) {
    float cu = std::fmod(u * static_cast<float>(count), 1.0f) - 0.5f;
    float cv = std::fmod(v * static_cast<float>(count), 1.0f) - 0.5f;
    float d = std::sqrt(cu * cu + cv * cv) - radius;
    return glm::mix(ground, dot, Smooth(0.04f, d));
}

// The looks, by kind and number: pictures (multiplied by the thing's own colour) or, for looks that
// are models, the model's colour for its icon.
std::optional<Pattern> PatternOf(const std::string& kind, int n) {
    // The patterns run after this function has returned, so they capture by copy; a reference to
    // this local would dangle. A number without a case falls through to the empty result at the
    // end.
    const vec3 white(1.0f);
    if (kind == "Wall") {
        switch (n) {
            case 0:
                return [=](float, float) { return white; };
            case 1:
                return [=](float u, float) { return Stripes(u, 8, white, Hex(0xE3DDF5)); };
            case 2:
                return [=](float u, float v) { return Dots(u, v, 6, 0.14f, white, Hex(0xFFC7D6)); };
            case 3:
                return [=](float u, float v) {
                    // A mark appears where both diagonal waves are near their middle. The + 12
                    // keeps the second one positive, as u * 6 - v * 6 can fall to almost -6 and
                    // fmod keeps the sign: -0.3 would stay -0.3 where the pattern needs 0.7.
                    float d = std::fabs(std::fmod(u * 6.0f + v * 6.0f, 1.0f) - 0.5f) +
                              std::fabs(std::fmod(u * 6.0f - v * 6.0f + 12.0f, 1.0f) - 0.5f);
                    return d < 0.12f ? Hex(0xCDE7D2) : white;
                };
        }
    } else if (kind == "Floor") {
        switch (n) {
            case 0:
                return [=](float, float) { return white; };
            case 1:
                return [=](float u, float v) {
                    float row = std::floor(v * 6.0f);
                    // Shifts each row by 0.37 of a plank so that the joints do not line up: row 0
                    // has them at u = 0 and 0.5, row 1 at 0.315 and 0.815.
                    float x = std::fmod(u * 2.0f + 0.37f * row, 1.0f);
                    bool seam = std::fmod(v * 6.0f, 1.0f) < 0.06f || x < 0.02f;
                    // The grain swings between 0.84 and 0.96, so it darkens the wood colour
                    // slightly and never overflows it; the row term moves the wave from plank to
                    // plank.
                    float grain = 0.9f + 0.06f * std::sin(u * 70.0f + row * 3.0f);
                    return seam ? Hex(0x7A5638) : vec3(grain) * Hex(0xF4E1C8);
                };
            case 2:
                return [=](float u, float v) {
                    // An even sum of column and row is dark: square (0, 0) is dark, (1, 0) white.
                    // Four squares a side, an even number, keep the alternation going across
                    // repeated tiles.
                    bool dark = (static_cast<int>(u * 4.0f) + static_cast<int>(v * 4.0f)) % 2 == 0;
                    return dark ? Hex(0xB9C3D6) : white;
                };
        }
    } else if (kind == "Carpet") {
        switch (n) {
            case 0:
                return [=](float, float) { return white; };
            case 1:
                return [=](float u, float) {
                    const vec3 bands[] = {Hex(0xFFE08A), Hex(0xA8E3D6), white, Hex(0xFFB3C1)};
                    // u stays below 1, so u * 8 truncates to 0..7 and the four bands run twice
                    // across the tile.
                    return bands[static_cast<int>(u * 8.0f) % 4];
                };
            case 2:
                return [=](float, float) { return Hex(0x8FC1E8); };  // the square rug
        }
    } else if (kind == "Curtain") {
        switch (n) {
            case 0:
                return [=](float, float) { return white; };
            case 1:
                return [=](float u, float v) {
                    bool a = std::fmod(u * 6.0f, 1.0f) < 0.5f, b = std::fmod(v * 6.0f, 1.0f) < 0.5f;
                    // Dark where both stripe sets cross, lighter where one passes, white
                    // elsewhere, as in woven check cloth.
                    return a && b ? Hex(0xD9738A) : (a || b ? Hex(0xF2B8C6) : white);
                };
            case 2:
                return [=](float u, float v) { return Dots(u, v, 4, 0.18f, Hex(0xFFF6D8), Hex(0x9AD3A0)); };
        }
    } else if (kind == "Bed") {
        switch (n) {
            case 0:
                return [=](float, float) { return white; };
            case 1:
                return [=](float u, float) { return Stripes(u, 10, white, Hex(0xBFD8F6)); };
            case 2:
                return [=](float u, float v) { return Dots(u, v, 5, 0.16f, Hex(0xFFF2C4), Hex(0xFF9FB4)); };
        }
    } else if (kind == "Cabinet") {
        switch (n) {
            case 0:
                return [=](float, float) { return white; };
            case 1:
                // Passes v where Stripes expects u, which turns the bands by a quarter.
                return [=](float, float v) { return Stripes(v, 6, Hex(0xDDEBFF), white); };
            case 2:
                return [=](float u, float v) { return Dots(u, v, 4, 0.2f, Hex(0xFFE3EC), Hex(0xFFFFFF)); };
        }
    } else if (kind == "Sofa" || kind == "Bath" || kind == "Litter" || kind == "Box") {
        // Looks that are models: the model's colour.
        const std::map<std::string, std::vector<unsigned>> colours{
            {"Sofa", {0xE2846F, 0x8FC7A4, 0x9AA7E8}},
            {"Bath", {0xEAF4FB, 0x9FD3E6, 0xF7C6D9}},
            {"Litter", {0xC9D6DF, 0xF4C27A}},
            {"Box", {0xD8A86B, 0xE9C98F, 0xB9D7A8}}};
        // `at` throws for an absent key, so a kind added to the condition above needs its row in
        // this map too.
        const std::vector<unsigned>& looks = colours.at(kind);
        // The number comes from a name and can be anything, even negative. "Box_3" is past the
        // three Box colours and ends in the empty result.
        if (n >= 0 && static_cast<size_t>(n) < looks.size())
            return [c = Hex(looks[static_cast<size_t>(n)])](float, float) { return c; };
    }
    return std::nullopt;
}

// "<Kind>_<n>" split; false when the text is not of that form.
bool Split(const std::string& name, std::string& kind, int& n) {
    // Splits at the last underscore, so a kind may contain underscores itself: "a_b_2" gives "a_b"
    // and 2.
    auto at = name.rfind('_');
    if (at == std::string::npos || at + 1 >= name.size()) return false;
    try {
        size_t used = 0;
        n = std::stoi(name.substr(at + 1), &used);
        // stoi stops at the first character that is no digit, so "2x" would pass as 2 without this
        // count. Text without a number, or one too large for an int, throws and is caught below.
        if (used != name.size() - at - 1) return false;
    } catch (...) {
        return false;
    }
    // `kind` is written on success alone, but `n` may already have changed on failure, as with
    // "Wall_2x"; callers must use neither after false.
    kind = name.substr(0, at);
    return true;
}

engine::Texture::Color32 Pixel(vec3 c, float alpha) {
    // Clamping comes before the cast, and the added 0.5 rounds to the nearest step: 0.5 becomes
    // 128, and 1.0 gives 255.5, cut to 255.
    auto b = [](float x) { return static_cast<uint8_t>(glm::clamp(x, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.x), b(c.y), b(c.z), b(alpha)};
}

std::shared_ptr<engine::Texture> Draw(int size, const std::string& name,
                                      const std::function<std::pair<vec3, float>(float x, float y)>& shade) {
    auto t = std::make_shared<engine::Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, so coordinates divided by the size stay strictly between 0
            // and 1, which patterns that index by u rely on.
            auto [c, a] = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            t->SetPixel(x, y, Pixel(c, a));
        }
    t->Apply();
    t->name = name;
    return t;
}

// A rounded square (icons) or circle (labels) over the pattern, with a dark rim.
std::shared_ptr<engine::Texture> Badge(int size, const std::string& name, const Pattern& pattern, bool circle,
                                       vec3 rim) {
    float half = static_cast<float>(size) * 0.5f;
    return Draw(size, name, [&](float x, float y) {
        float px = x - half, py = y - half;
        // Signed distance to the outline, negative inside. A circle of size 120 has radius 60 - 3
        // = 57. A square of size 96 has its sides at 32 + 13 = 45 from the centre, with corners of
        // radius 13. Both leave a margin of 3 pixels.
        float d = circle ? std::sqrt(px * px + py * py) - (half - 3.0f)
                         : glm::length(glm::max(glm::abs(glm::vec2(px, py)) - (half - 16.0f), 0.0f)) - 13.0f;
        float alpha = Smooth(1.5f, d);
        vec3 inner = pattern(x / static_cast<float>(size), y / static_cast<float>(size));
        // The rim covers the last five pixels inside the outline. Pixels beyond it take the rim
        // colour as well, so the soft edge fades out without another colour showing.
        vec3 c = d > -5.0f ? rim : inner;
        return std::pair{c, alpha};
    });
}

// Leads from a label's name to the kind names PatternOf knows. A label missing here gets no drawn
// icon.
const std::map<std::string, std::string>& LabelKinds() {
    static const std::map<std::string, std::string> kinds{
        {"墙壁", "Wall"}, {"地板", "Floor"}, {"地毯", "Carpet"}, {"窗帘", "Curtain"},
        {"沙发", "Sofa"}, {"猫窝", "Bed"},   {"柜子", "Cabinet"}, {"浴缸", "Bath"}, {"猫砂盆", "Litter"},
        {"纸箱", "Box"}};
    return kinds;
}

using Cache = std::map<std::string, std::shared_ptr<engine::Texture>>;

std::shared_ptr<engine::Texture> Cached(Cache& cache, const std::string& name,
                                        const std::function<std::shared_ptr<engine::Texture>()>& make) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto t = make();
    // A null result is not stored, so an unknown name is worked out again on the next call.
    if (t) cache[name] = t;
    return t;
}
// The pattern of a tiling picture "<Kind>_<n>"; nothing for another name.
std::optional<Pattern> TexturePattern(const std::string& name) {
    std::string kind;
    int n = 0;
    if (!Split(name, kind, n)) return std::nullopt;
    return PatternOf(kind, n);
}

// How an icon is drawn: its pattern, and whether it is a label's badge (normal or chosen).
struct IconPlan {
    Pattern pattern;
    bool label = false;
    bool chosen = false;
};

std::optional<IconPlan> PlanIcon(const std::string& name) {
    for (const char* suffix : {"_通常", "_选中"}) {
        std::string s = suffix;
        // The `<=` also turns away a name that is nothing but the suffix.
        if (name.size() <= s.size() || name.compare(name.size() - s.size(), s.size(), s) != 0) continue;
        auto kind = LabelKinds().find(name.substr(0, name.size() - s.size()));
        // A name with a label suffix is decided here and does not go on to the "Deco_" form.
        if (kind == LabelKinds().end()) return std::nullopt;
        // Labels show look 1, because look 0 of the patterned kinds is plain white; for Sofa look
        // 0 is already a colour.
        auto pattern = PatternOf(kind->second, kind->second == "Sofa" ? 0 : 1);
        if (!pattern) return std::nullopt;
        return IconPlan{*pattern, true, s == "_选中"};
    }
    const std::string prefix = "Deco_";
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    std::string kind;
    int n = 0;
    if (!Split(name.substr(prefix.size()), kind, n)) return std::nullopt;
    auto pattern = PatternOf(kind, n);
    if (!pattern) return std::nullopt;
    // A plain look shows the thing's usual colour rather than white.
    const std::map<std::string, unsigned> usual{{"Wall", 0xF6E3C4},   {"Floor", 0xD9B98B},
                                                {"Carpet", 0xE7BFDD}, {"Curtain", 0xF7B9C8},
                                                {"Bed", 0xF3A9C2},    {"Cabinet", 0xB98A5E}};
    // Kinds not listed are tinted with white, which leaves their model colour unchanged.
    // "Deco_Wall_0" is white times 0xF6E3C4 and so shows that colour.
    vec3 tint = usual.count(kind) ? Hex(usual.at(kind)) : vec3(1.0f);
    return IconPlan{[p = *pattern, tint](float u, float v) { return p(u, v) * tint; }};
}

// A picture of the data folders in place of the drawn one.
bool IsFile(const std::string& path) {
    return engine::Resources::FindFile(path, {"png", "jpg"}).has_value();
}
}  // namespace

std::shared_ptr<engine::Texture> DecorateArt::Texture(const std::string& name) {
    static Cache cache;
    // Capturing by reference works here because Cached runs the function before it returns and
    // does not keep it.
    return Cached(cache, name, [&]() -> std::shared_ptr<engine::Texture> {
        auto pattern = TexturePattern(name);
        if (!pattern) return nullptr;
        float size = static_cast<float>(kTextureSize);
        return Draw(kTextureSize, name, [&](float x, float y) {
            return std::pair{(*pattern)(x / size, y / size), 1.0f};
        });
    });
}

std::shared_ptr<engine::Texture> DecorateArt::Icon(const std::string& name) {
    static Cache cache;
    return Cached(cache, name, [&]() -> std::shared_ptr<engine::Texture> {
        auto plan = PlanIcon(name);
        if (!plan) return nullptr;
        if (plan->label)
            return Badge(kLabelSize, name, plan->pattern, true, plan->chosen ? Hex(0xFF9F43) : Hex(0x6B4E71));
        return Badge(kIconSize, name, plan->pattern, false, Hex(0x6B4E71));
    });
}

bool DecorateArt::HasTexture(const std::string& name) {
    // Also true for a picture that exists as a file alone, for which Texture() returns nullptr.
    // The name is tried first, which spares the file search for drawn pictures.
    return TexturePattern(name).has_value() || IsFile(std::string(kTextureFolder) + name);
}

bool DecorateArt::HasIcon(const std::string& name) {
    return PlanIcon(name).has_value() || IsFile(std::string(kIconFolder) + name);
}

std::vector<DataProblem> DecorateArt::ValidateTable() {
    std::vector<DataProblem> problems;
    // The table's own faults are the table check's to name.
    DataProblems ignored;
    auto table = DataAssetManager::LoadAsset<DecorateItemInfoExcelData>(DecorateItemInfoExcelData::AssetName, ignored);
    // Without a table there are no names to check, so the result is empty rather than a problem.
    if (!table) return problems;
    const std::string file =
        DataAssetManager::FileLabel(std::string(DataAssetManager::Folder) + DecorateItemInfoExcelData::AssetName);
    for (size_t i = 0; i < table->items.size(); ++i) {
        const auto& row = table->items[i];
        const std::string label = ExcelRowLabel(i, &row.Id);
        for (size_t look = 0; look < row.ItemIconNameArr.size(); ++look)
            if (!HasIcon(row.ItemIconNameArr[look]))
                problems.push_back({file, label, "ItemIconNameArr",
                                    "look " + std::to_string(look) + ": no picture \"" + kIconFolder +
                                        row.ItemIconNameArr[look] + "\""});
        if (row.DecorateName.empty()) continue;  // said by the table check
        // These suffixes must match those in PlanIcon and those DecorateLabelItem::Initialize
        // appends, or the check would look for other pictures than the label loads.
        for (const char* state : {"_通常", "_选中"})
            if (!HasIcon(row.DecorateName + state))
                problems.push_back({file, label, "DecorateName",
                                    "no label picture \"" + std::string(kIconFolder) + row.DecorateName + state + "\""});
    }
    return problems;
}
