/*
 * Turns level JSON into a checked LevelInfo, measures goals and stars against the score state, and
 * finds, caches and validates the level files. ParseLevel runs one Reader over a document.
 * Problems go into a shared list and reading carries on past most of them, so one pass can report
 * many faults, but a single one is enough to reject the level. The order inside it matters:
 * colours come before tiles and goals, which are checked against them, and tiles come before
 * goals, whose amounts may depend on what the board holds. LoadLevel serves play, logging problems
 * and keeping good levels, while ValidateLevels rereads the numbered files and returns the
 * problems to its caller.
 */
#include "LevelInfo.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "BubbleTexts.h"
#include "GameConfiguration.h"
#include "GameState.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace OrbVolley {

namespace {

// Reads an enumeration given by name (or by number within range).
class Reader {
public:
    // Keeps a reference to the caller's list, so that list must outlive the Reader. The file name
    // is copied.
    Reader(const std::string& file, DataProblems& problems) : file_(file), problems_(problems) {}

    // Records a problem and marks the whole read as failed without stopping it. The prefix locates
    // the value: with prefix "Tiles[3]." and column "Type" the problem names "Tiles[3].Type".
    void Fail(const std::string& row, const std::string& column, const std::string& message) {
        problems_.push_back({file_, row, prefix + column, message});
        failed = true;
    }
    // Returns an index into `names`, which callers cast to an enum or keep as a number: with
    // kColors, both "Green" and 3 give 3. A missing key quietly gives `fallback`. A wrong name, an
    // out-of-range number or another JSON type gives `fallback` too, but also records a problem.
    int Enum(const nlohmann::json& j, const char* key, const std::vector<std::string>& names,
             const std::string& row, int fallback = 0) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (it->is_number_integer()) {
            int v = it->get<int>();
            if (v >= 0 && v < static_cast<int>(names.size())) return v;
        } else if (it->is_string()) {
            auto at = std::find(names.begin(), names.end(), it->get<std::string>());
            if (at != names.end()) return static_cast<int>(at - names.begin());
        }
        Fail(row, key, "unknown value " + it->dump());
        return fallback;
    }
    // Gives 0 when the value is missing or not an integer. A missing required field can therefore
    // be reported twice, first here and then by the caller's range check, as with Rows.
    int Int(const nlohmann::json& j, const char* key, const std::string& row = "", bool required = true) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer()) {
            if (required) Fail(row, key, it == j.end() ? "missing" : "must be a whole number");
            return 0;
        }
        return it->get<int>();
    }
    // Optional flag: a missing key or a value that is not a JSON boolean reads as false, and no
    // problem is recorded.
    bool Bool(const nlohmann::json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_boolean() && it->get<bool>();
    }
    // Tells whether this document failed. The problem list can't answer that, because it may
    // already hold entries from levels read earlier, as in ValidateLevels.
    bool failed = false;
    std::string prefix;  // what the columns being read sit in, e.g. "Tiles[3]."

private:
    std::string file_;
    DataProblems& problems_;
};

// In this table and those below, a name's position is the number stored in the level or cast to
// its enum. Reordering or inserting names changes what existing levels mean, so keep each table in
// step with its enum.
const std::vector<std::string> kColors = {"Black", "Blue",   "Brown", "Green", "Orange",
                                          "Pink",  "Purple", "Red",   "White", "Yellow"};
const std::vector<std::string> kCovers = {"None", "Ice", "Cloud"};
const std::vector<std::string> kRandoms = {"Random1", "Random2", "Random3", "Random4", "Random5",
                                           "Random6", "Random7", "Random8", "Random9", "Random10"};
const std::vector<std::string> kBlockers = {"Stone", "IronBubble", "VoidBubble", "StickyBubble"};
const std::vector<std::string> kBoosters = {"Bomb", "HorizontalBomb", "ColorBomb"};
// The index also selects a slot in GameState::CollectedCollectables, which has room for one kind.
// A second name here needs a larger array there.
const std::vector<std::string> kCollectables = {"Fish"};
const std::vector<std::string> kTileVariants = {"",
                                                "BubbleTileInfo",
                                                "RandomBubbleTileInfo",
                                                "BlockerTileInfo",
                                                "BoosterTileInfo",
                                                "CollectableTileInfo"};
const std::vector<std::string> kGoalVariants = {"CollectBubblesGoal", "CollectRandomBubblesGoal",
                                                "CollectCollectablesGoal", "CollectLeavesGoal"};

}  // namespace

// ---------------------------------------------------------------- goals

int LevelGoal::CountedColor() const {
    // A fixed-colour goal names its colour directly. A random goal's Type is only an index into
    // kRandoms, so the colour it counts comes from ConcreteType. Goals that count no colour give
    // -1.
    if (kind == Variant::CollectBubblesGoal) return Type;
    if (kind == Variant::CollectRandomBubblesGoal) return ConcreteType;
    return -1;
}

int LevelGoal::Progress(const GameState& state) const {
    int have = 0;
    switch (kind) {
        case Variant::CollectBubblesGoal:
        case Variant::CollectRandomBubblesGoal:
            // CountedColor can't be -1 for these two kinds by its own fallback, but a random
            // goal's ConcreteType must hold a valid colour index before progress is asked for,
            // since it indexes the array directly.
            have = state.ExplodedBubbles[static_cast<size_t>(CountedColor())];
            break;
        case Variant::CollectCollectablesGoal:
            have = state.CollectedCollectables[static_cast<size_t>(Type)];
            break;
        case Variant::CollectLeavesGoal:
            have = state.CollectedLeaves;
            break;
    }
    // Capped at the goal, so extra pieces don't show: 12 collected of 10 gives 10. IsComplete
    // still works, because the cap is the very Amount it compares with.
    return std::min(have, Amount);
}

bool LevelGoal::IsComplete(const GameState& state) const {
    return Progress(state) >= Amount;
}

std::string LevelGoal::Text() const {
    switch (kind) {
        case Variant::CollectBubblesGoal:
            return BubbleTexts::CollectColour(Amount, static_cast<ColorBubbleType>(Type));
        case Variant::CollectRandomBubblesGoal:
            // Passes the random slot number, not the concrete colour that Progress counts.
            return BubbleTexts::CollectRandomColour(Amount, Type);
        case Variant::CollectCollectablesGoal:
            return BubbleTexts::CollectFish(Amount);
        case Variant::CollectLeavesGoal:
            return BubbleTexts::CollectLeaves(Amount);
    }
    // Reached only if `kind` holds a value outside the four variants.
    return "";
}

bool LevelInfo::HasLeavesGoal() const {
    return std::any_of(Goals.begin(), Goals.end(),
                       [](const LevelGoal& g) { return g.kind == LevelGoal::Variant::CollectLeavesGoal; });
}

// Tests the highest threshold first, and reaching a threshold exactly earns its star. With
// thresholds 100, 200 and 300, a score of 200 gives 2 stars. This relies on the rising order that
// ParseLevel enforces.
int LevelInfo::StarsFor(int score) const {
    if (score >= Star3Score) return 3;
    if (score >= Star2Score) return 2;
    if (score >= Star1Score) return 1;
    return 0;
}

std::string LevelPath(int number) {
    return "Levels/" + std::to_string(number);
}

// ---------------------------------------------------------------- reading

std::optional<LevelInfo> ParseLevel(const nlohmann::json& doc, const std::string& file,
                                    DataProblems& problems) {
    Reader rd(file, problems);
    if (!doc.is_object()) {
        rd.Fail("", "", "a level is a JSON object");
        return std::nullopt;
    }
    LevelInfo lvl;
    lvl.Number = rd.Int(doc, "Number");
    lvl.Rows = rd.Int(doc, "Rows");
    lvl.Columns = rd.Int(doc, "Columns");
    lvl.NumBubbles = rd.Int(doc, "NumBubbles");
    lvl.Star1Score = rd.Int(doc, "Star1Score");
    lvl.Star2Score = rd.Int(doc, "Star2Score");
    lvl.Star3Score = rd.Int(doc, "Star3Score");
    if (auto it = doc.find("BackgroundSprite"); it != doc.end() && it->is_string())
        lvl.BackgroundSprite = it->get<std::string>();
    lvl.IsSuperAimAvailable = rd.Bool(doc, "IsSuperAimAvailable");
    lvl.IsRainbowBombAvailable = rd.Bool(doc, "IsRainbowBombAvailable");
    lvl.IsHorizontalBombAvailable = rd.Bool(doc, "IsHorizontalBombAvailable");
    lvl.IsCircleBombAvailable = rd.Bool(doc, "IsCircleBombAvailable");
    if (lvl.Rows < 1) rd.Fail("", "Rows", "must be at least 1");
    if (lvl.Columns < 2) rd.Fail("", "Columns", "must be at least 2");
    if (lvl.NumBubbles < 1) rd.Fail("", "NumBubbles", "must be at least 1");
    // Strictly rising scores keep each star count reachable in StarsFor. A missing score was read
    // as 0 and fails here as well.
    if (!(lvl.Star1Score > 0 && lvl.Star1Score < lvl.Star2Score && lvl.Star2Score < lvl.Star3Score))
        rd.Fail("", "Star1Score", "star scores must rise: 0 < Star1Score < Star2Score < Star3Score");

    if (auto it = doc.find("AvailableColors"); it != doc.end() && it->is_array()) {
        for (auto& c : *it) {
            // A colour may be a name or a number. Other JSON types become -1, so the range check
            // below rejects them along with bad numbers.
            int v = c.is_string() ? ColorFromName(c.get<std::string>())
                                  : (c.is_number_integer() ? c.get<int>() : -1);
            if (v < 0 || v >= kNumColors)
                rd.Fail("", "AvailableColors", "unknown colour " + c.dump());
            else if (std::find(lvl.AvailableColors.begin(), lvl.AvailableColors.end(),
                               static_cast<ColorBubbleType>(v)) != lvl.AvailableColors.end())
                rd.Fail("", "AvailableColors", "colour " + c.dump() + " is listed twice");
            else
                lvl.AvailableColors.push_back(static_cast<ColorBubbleType>(v));
        }
    }
    if (lvl.AvailableColors.empty()) rd.Fail("", "AvailableColors", "a level needs at least one colour");

    auto rows = doc.find("Tiles");
    if (rows == doc.end() || !rows->is_array()) {
        rd.Fail("", "Tiles", "missing");
    } else {
        // A wrong row count is recorded, but the rows that are present are still read so their own
        // problems are listed too.
        if (static_cast<int>(rows->size()) != lvl.Rows)
            rd.Fail("", "Tiles",
                    std::to_string(rows->size()) + " rows where Rows is " + std::to_string(lvl.Rows));
        for (size_t r = 0; r < rows->size(); ++r) {
            const std::string rowName = std::to_string(r);
            const auto& jr = (*rows)[r];
            // A row may be an object with a "Tiles" list or a bare list. The `contains` test must
            // come first, because operator[] on a const JSON object may not be used with an absent
            // key.
            const nlohmann::json* tiles =
                jr.is_object() && jr.contains("Tiles") ? &jr["Tiles"] : (jr.is_array() ? &jr : nullptr);
            LevelRow row;
            if (!tiles || !tiles->is_array()) {
                rd.Fail(rowName, "Tiles", "a row is a list of tiles");
                // An empty row still takes its place, so later rows keep their index and with it
                // their even or odd width.
                lvl.Tiles.push_back(row);
                continue;
            }
            const int width = r % 2 == 0 ? lvl.Columns : lvl.Columns - 1;
            // An odd row may be written at either length. With 8 columns it holds 7 tiles, and a
            // list of 8 is accepted as long as the last one is empty.
            if (static_cast<int>(tiles->size()) != lvl.Columns && static_cast<int>(tiles->size()) != width)
                rd.Fail(
                    rowName, "Tiles",
                    std::to_string(tiles->size()) + " tiles where the row holds " + std::to_string(width));
            for (size_t c = 0; c < tiles->size(); ++c) {
                const auto& jt = (*tiles)[c];
                TileInfo t;
                const std::string where = rowName;
                rd.prefix = "Tiles[" + std::to_string(c) + "].";
                if (!jt.is_null()) {
                    if (!jt.is_object()) {
                        rd.Fail(where, "tile", "a tile is an object or null");
                    } else {
                        // A tile object without a "tile" key gets kind 0 and lands in the None
                        // case below, which rejects it. An empty slot has to be written as null.
                        t.kind = static_cast<TileInfo::Variant>(rd.Enum(jt, "tile", kTileVariants, where, 0));
                        switch (t.kind) {
                            case TileInfo::Variant::None:
                                rd.Fail(where, "tile", "names no tile kind");
                                break;
                            case TileInfo::Variant::BubbleTileInfo:
                                t.type = rd.Enum(jt, "Type", kColors, where);
                                t.cover = static_cast<CoverType>(rd.Enum(jt, "CoverType", kCovers, where));
                                // Type falls back to 0 when it is missing or unreadable, so such a
                                // tile is checked here as Black and may add a second problem.
                                if (std::find(lvl.AvailableColors.begin(), lvl.AvailableColors.end(),
                                              static_cast<ColorBubbleType>(t.type)) ==
                                    lvl.AvailableColors.end())
                                    rd.Fail(where, "Type",
                                            kColors[static_cast<size_t>(t.type)] +
                                                " is not one of the level's colours");
                                break;
                            case TileInfo::Variant::RandomBubbleTileInfo:
                                t.type = rd.Enum(jt, "Type", kRandoms, where);
                                t.cover = static_cast<CoverType>(rd.Enum(jt, "CoverType", kCovers, where));
                                break;
                            case TileInfo::Variant::BlockerTileInfo:
                                t.type = rd.Enum(jt, "BubbleType", kBlockers, where);
                                break;
                            case TileInfo::Variant::BoosterTileInfo:
                                t.type = rd.Enum(jt, "BubbleType", kBoosters, where);
                                break;
                            case TileInfo::Variant::CollectableTileInfo:
                                t.type = rd.Enum(jt, "Type", kCollectables, where);
                                break;
                        }
                    }
                }
                // Only a filled tile past the row's width is a problem. An empty one is padding
                // and is dropped below.
                if (static_cast<int>(c) >= width && !t.empty())
                    rd.Fail(where, "tile",
                            "an odd row has no last column; a tile there would never be placed");
                // Cleared after each tile, or later problems about a row or the whole level would
                // be reported as sitting inside this tile.
                rd.prefix.clear();
                if (static_cast<int>(c) < width) row.Tiles.push_back(t);
            }
            // Pads short rows with default tiles so a stored row has exactly `width` slots. The
            // clamp matters when Columns is 0 or less: the width can then be negative, and casting
            // it to size_t would ask for an enormous row.
            row.Tiles.resize(static_cast<size_t>(std::max(0, width)));
            lvl.Tiles.push_back(row);
        }
    }
    // Tiles must be non-empty before row 0 is touched. all_of is true for an empty range, so a
    // first row that could not be read is reported here too.
    if (!lvl.Tiles.empty() && std::all_of(lvl.Tiles[0].Tiles.begin(), lvl.Tiles[0].Tiles.end(),
                                          [](const TileInfo& t) { return t.empty(); }))
        rd.Fail("0", "Tiles", "the top row is empty: nothing would hang from the ceiling");

    // Goals, and whether the level can reach them.
    int fish = 0, topRow = 0;
    // Counts the stored tiles, after padding and trimming, to give the limits for collectable and
    // leaf goals.
    for (size_t r = 0; r < lvl.Tiles.size(); ++r)
        for (const TileInfo& t : lvl.Tiles[r].Tiles) {
            if (t.kind == TileInfo::Variant::CollectableTileInfo) ++fish;
            if (r == 0 && !t.empty()) ++topRow;
        }
    auto goals = doc.find("Goals");
    if (goals == doc.end() || !goals->is_array() || goals->empty()) {
        rd.Fail("", "Goals", "a level needs at least one goal");
    } else {
        for (size_t i = 0; i < goals->size(); ++i) {
            const auto& jg = (*goals)[i];
            const std::string where = "";
            rd.prefix = "Goals[" + std::to_string(i) + "].";
            LevelGoal g;
            if (!jg.is_object()) {
                rd.Fail(where, "", "a goal is an object");
                continue;
            }
            // A goal without a "goal" key is read as the first variant, CollectBubblesGoal.
            g.kind = static_cast<LevelGoal::Variant>(rd.Enum(jg, "goal", kGoalVariants, where));
            g.Amount = rd.Int(jg, "Amount", where);
            if (g.Amount < 1) rd.Fail(where, "Amount", "must be at least 1");
            switch (g.kind) {
                case LevelGoal::Variant::CollectBubblesGoal:
                    g.Type = rd.Enum(jg, "Type", kColors, where);
                    if (std::find(lvl.AvailableColors.begin(), lvl.AvailableColors.end(),
                                  static_cast<ColorBubbleType>(g.Type)) == lvl.AvailableColors.end())
                        rd.Fail(where, "Type",
                                kColors[static_cast<size_t>(g.Type)] + " is not one of the level's colours");
                    break;
                case LevelGoal::Variant::CollectRandomBubblesGoal:
                    g.Type = rd.Enum(jg, "Type", kRandoms, where);
                    break;
                case LevelGoal::Variant::CollectCollectablesGoal:
                    g.Type = rd.Enum(jg, "Type", kCollectables, where);
                    // The board can't yield more collectables than it starts with: asking for 3
                    // when it holds 2 is rejected. Each goal is compared with the full count on
                    // its own.
                    if (g.Amount > fish)
                        rd.Fail(where, "Amount",
                                "asks for " + std::to_string(g.Amount) + " collectables; the board has " +
                                    std::to_string(fish));
                    break;
                case LevelGoal::Variant::CollectLeavesGoal:
                    // Leaves are limited by the filled slots of the top row, so a row of 8 slots
                    // with 2 gaps allows a goal of at most 6.
                    if (g.Amount > topRow)
                        rd.Fail(where, "Amount",
                                "asks for " + std::to_string(g.Amount) + " leaves; the top row has " +
                                    std::to_string(topRow));
                    break;
            }
            lvl.Goals.push_back(g);
            rd.prefix.clear();
        }
    }
    // Decided only at the end, so the caller gets the full list of problems found. A level with
    // any problem is never returned partly filled.
    if (rd.failed) return std::nullopt;
    return lvl;
}

namespace {
// A level file read and checked; nothing with its problems listed when it does not read or parse.
std::optional<LevelInfo> ReadLevel(int number, DataProblems& problems) {
    // The extension is added for problem reports only. Resources is given the path without it.
    const std::string file = LevelPath(number) + ".json";
    auto text = engine::Resources::LoadText(LevelPath(number));
    if (!text) {
        problems.push_back({file, "", "", "missing"});
        return std::nullopt;
    }
    std::string error;
    auto doc = engine::ParseJson(*text, error);
    if (!doc) {
        problems.push_back({file, "", "", "not valid JSON: " + error});
        return std::nullopt;
    }
    return ParseLevel(*doc, file, problems);
}
}  // namespace

std::shared_ptr<const LevelInfo> LoadLevel(int number) {
    // Callers asking for the same number share one read-only level. Failed loads are not stored,
    // so a later call tries the file again and logs its problems again.
    static std::map<int, std::shared_ptr<const LevelInfo>> cache;
    if (auto it = cache.find(number); it != cache.end()) return it->second;
    // Checked before reading, so an absent file goes through LogMissing and not through the data
    // problems that ReadLevel would list.
    if (!engine::Resources::FindFile(LevelPath(number), {"json"})) {
        engine::Resources::LogMissing(LevelPath(number));
        return nullptr;
    }
    DataProblems problems;
    auto lvl = ReadLevel(number, problems);
    for (auto& p : problems) engine::Log::Error(FormatProblem(p));
    if (!lvl) return nullptr;
    auto shared = std::make_shared<const LevelInfo>(std::move(*lvl));
    cache[number] = shared;
    return shared;
}

bool LevelExists(int number) {
    return number >= 1 && engine::Resources::FindFile(LevelPath(number), {"json"}).has_value();
}

// Counts up from 1 and stops at the first gap: with files 1, 2 and 4 the result is 2, and
// ValidateLevels does not look at level 4.
int CountLevels() {
    int n = 0;
    while (LevelExists(n + 1)) ++n;
    return n;
}

DataProblems ValidateLevels() {
    DataProblems problems;
    int count = CountLevels();
    if (count == 0) problems.push_back({"Levels/1.json", "", "", "the bubble game has no levels"});
    for (int n = 1; n <= count; ++n) {
        // Uses ReadLevel and not LoadLevel, so files are read afresh past the cache and problems
        // are collected instead of logged.
        auto lvl = ReadLevel(n, problems);
        // Catches a file whose Number disagrees with its name, such as a copied level. LoadLevel
        // makes no such comparison and goes by the file name alone.
        if (lvl && lvl->Number != n)
            problems.push_back({LevelPath(n) + ".json", "", "Number", "says " + std::to_string(lvl->Number)});
    }
    GameConfiguration::Validate(problems);
    return problems;
}

}  // namespace OrbVolley
