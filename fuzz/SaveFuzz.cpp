// The save record's reader: any text gives a record or a reason; a record read is written and read
// back to the same text.
#include <string_view>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "game/foundation/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    SaveParseReport report;
    auto record = PlayerData::TryParse(std::string_view(reinterpret_cast<const char*>(data), size), report);
    FuzzCheck(record.has_value() != !report.error.empty(), "a record or a reason, never both or neither");
    if (!record) return 0;
    const std::string written = record->ToString();
    SaveParseReport again;
    auto reread = PlayerData::TryParse(written, again);
    FuzzCheck(reread.has_value(), "a written record reads back");
    FuzzCheck(again.warnings.empty(), "a written record reads back without warnings");
    FuzzCheck(reread->ToString() == written, "a written record reads back to the same text");
    return 0;
}
