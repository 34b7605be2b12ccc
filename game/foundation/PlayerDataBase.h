#pragma once
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"
#include "game/foundation/SaveJsonReader.h"
#include "game/foundation/SaveJsonWriter.h"
#include "game/foundation/SaveParseReport.h"

// Base of the root save record `T` (which lists its fields, see SaveRecord.h): its JSON text and back.
template <class T>
class PlayerDataBase {
public:
    // The record as compact JSON: every field in declaration order under its own name.
    std::string ToString() const { return SaveJsonWriter::ToText(static_cast<const T&>(*this)); }

    // A new record read from `jsonStr` with replacement semantics (see SaveJsonReader). Nothing when
    // the text is not JSON or not a JSON object (`report.error` says why); fields of the wrong type
    // keep their defaults and are listed in `report.warnings`.
    static std::optional<T> TryParse(std::string_view jsonStr, SaveParseReport& report) {
        report = {};
        try {
            std::string error;
            auto parsed = engine::ParseJson(jsonStr, error);
            if (!parsed) {
                report.error = "the text is not JSON: " + error;
                return std::nullopt;
            }
            const nlohmann::json& document = *parsed;
            if (!document.is_object()) {
                report.error = std::string("the text is a JSON ") + document.type_name() + ", not an object";
                return std::nullopt;
            }
            std::optional<T> record(std::in_place);
            SaveJsonReader(report.warnings).Read(document, *record, "");
            return record;
        } catch (const std::exception& e) {
            report.error = std::string("the text could not be read: ") + e.what();
        }
        return std::nullopt;
    }

    // As TryParse, logging what was wrong; a text that cannot be read gives a fresh record.
    static T Parse(std::string_view jsonStr) {
        SaveParseReport report;
        std::optional<T> record = TryParse(jsonStr, report);
        for (const std::string& warning : report.warnings) engine::Log::Warning(warning);
        if (!record) {
            engine::Log::Error("save record not readable, using a fresh one: " + report.error);
            return T{};
        }
        return std::move(*record);
    }
};
