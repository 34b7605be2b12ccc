/*
 * Reads the settings record from its JSON asset, starting from the struct's defaults and
 * overwriting the fields that pass their check. One table of names, members and minimums drives
 * the reading. The game's shared copy is read once and its problems are logged, while validation
 * reads the asset afresh and passes the problems to its caller.
 */
#include "GameConfiguration.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace OrbVolley {

namespace {
// The pointer to member lets one loop check and store the settings alike, so a new whole-number
// setting needs just a member and a row in the table.
struct Field {
    const char* name;
    int GameConfiguration::*member;
    int minimum;
};
const Field kFields[] = {
    {"DefaultBubbleScore", &GameConfiguration::DefaultBubbleScore, 1},
    {"MaxLives", &GameConfiguration::MaxLives, 1},
    {"TimeToNextLife", &GameConfiguration::TimeToNextLife, 1},
    {"LivesRefillCost", &GameConfiguration::LivesRefillCost, 0},
    {"SuperAimBoosterAmount", &GameConfiguration::SuperAimBoosterAmount, 1},
    {"RainbowBubbleBoosterAmount", &GameConfiguration::RainbowBubbleBoosterAmount, 1},
    {"HorizontalBombBoosterAmount", &GameConfiguration::HorizontalBombBoosterAmount, 1},
    {"CircleBombBoosterAmount", &GameConfiguration::CircleBombBoosterAmount, 1},
    {"NumExtraBubbles", &GameConfiguration::NumExtraBubbles, 1},
};

// A missing or malformed document gives the defaults throughout; a single bad field costs that
// field alone.
GameConfiguration Read(DataProblems& problems) {
    GameConfiguration config;
    const std::string file = std::string(GameConfiguration::AssetName) + ".json";
    auto text = engine::Resources::LoadText(GameConfiguration::AssetName);
    if (!text) {
        problems.push_back({file, "", "", "missing"});
        return config;
    }
    std::string error;
    auto doc = engine::ParseJson(*text, error);
    if (!doc) {
        problems.push_back({file, "", "", "not valid JSON: " + error});
        return config;
    }
    if (!doc->is_object()) {
        problems.push_back({file, "", "", "not a JSON object"});
        return config;
    }
    for (const Field& f : kFields) {
        auto it = doc->find(f.name);
        // The order matters: found, then a whole number, then large enough. 5.0 is refused as it
        // is not an integer in JSON, and 0 passes for LivesRefillCost but not for MaxLives.
        if (it == doc->end() || !it->is_number_integer() || it->get<int>() < f.minimum) {
            problems.push_back(
                {file, "", f.name, "must be a whole number of at least " + std::to_string(f.minimum)});
            continue;
        }
        config.*f.member = it->get<int>();
    }
    return config;
}
}  // namespace

const GameConfiguration& GameConfiguration::Get() {
    // Read on the first call and kept for the run, so the problems are logged once and later
    // changes to the asset go unnoticed.
    static const GameConfiguration config = [] {
        DataProblems problems;
        GameConfiguration c = Read(problems);
        for (auto& p : problems) engine::Log::Error(FormatProblem(p));
        return c;
    }();
    return config;
}

// The numbers follow PurchasableBoosterBubbleType; another type gives 0.
int GameConfiguration::BoosterAmount(int type) const {
    switch (type) {
        case 0:
            return SuperAimBoosterAmount;
        case 1:
            return RainbowBubbleBoosterAmount;
        case 2:
            return HorizontalBombBoosterAmount;
        case 3:
            return CircleBombBoosterAmount;
    }
    return 0;
}

void GameConfiguration::Validate(DataProblems& problems) {
    Read(problems);
}

}  // namespace OrbVolley
