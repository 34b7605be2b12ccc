// Every level reader: the bubble levels and the level lists of the bounce, fly and jump-up games.
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"
#include "game/foundation/FeiTanModel.h"
#include "game/foundation/PetFlyModel.h"
#include "game/foundation/UpJumpModel.h"
#include "game/tinygames/bubble/LevelInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    std::string error;
    auto doc = engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), error);
    // Exactly one of the two must hold: a document with an empty error, or no document and a
    // reason.
    FuzzCheck(doc.has_value() != !error.empty(), "a document or a reason");
    if (!doc) return 0;
    DataProblems problems;
    auto level = OrbVolley::ParseLevel(*doc, "Levels/1.json", problems);
    // The list is checked before the other readers add to it, so a problem found here can only
    // come from ParseLevel.
    FuzzCheck(level.has_value() || !problems.empty(), "a level that is refused says why");
    // These readers get the same document whatever its shape; their results are not checked, only
    // that they return.
    std::vector<FeiTanModel> bounce;
    FeiTanModel::ReadLevels(*doc, "FeiTan.json", problems, bounce, true);
    PetFlyModel::Read(*doc, "PetFly.json", problems);
    UpJumpModel::Read(*doc, "UpJump.json", problems);
    return 0;
}
