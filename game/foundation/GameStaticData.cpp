/*
 * Reads the tuning record from one JSON object into a GameStaticData. A JsonFieldReader handles
 * the plain fields, and nested readers handle the drag limits and each hatch step, all adding to
 * the same problem list. Only a document that isn't an object makes the read fail; a faulty field
 * is reported and the rest is still read.
 */
#include "GameStaticData.h"

#include "ExcelRowsReader.h"

bool GameStaticData::ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                               GameStaticData& out, bool /*keepFaultyRows: a record keeps its defaults*/) {
    if (!doc.is_object()) {
        problems.push_back(
            {file, "", "", "expected an object of fields, found " + JsonFieldReader::Describe(doc)});
        return false;
    }
    JsonFieldReader reader(doc, file, "", problems);
    reader.Optional("modelScaleCoefficient", out.modelScaleCoefficient);
    // Take marks the field as read and reports it when absent, so only its shape is left to check
    // here.
    if (const nlohmann::json* drag = reader.Take("dragLimit", true)) {
        if (!drag->is_object()) {
            reader.Problem("dragLimit", "expected an object {xLimit, yOffset, zLimit}, found " +
                                            JsonFieldReader::Describe(*drag));
        } else {
            // The prefix makes a nested problem name its full path, such as "dragLimit.xLimit".
            JsonFieldReader limits(*drag, file, "", problems, "dragLimit.");
            limits.Required("xLimit", out.dragLimit.xLimit);
            limits.Optional("yOffset", out.dragLimit.yOffset);
            limits.Required("zLimit", out.dragLimit.zLimit);
            limits.Finish();
        }
    }
    reader.Required("catCarryAnimationId", out.catCarryAnimationId);
    // Steps are appended to what out already holds, so pass a fresh record.
    if (const nlohmann::json* steps = reader.Take("reduceHatchTimes", true)) {
        if (!steps->is_array()) {
            reader.Problem("reduceHatchTimes",
                           "expected an array, found " + JsonFieldReader::Describe(*steps));
        } else {
            for (size_t i = 0; i < steps->size(); ++i) {
                std::string column = "reduceHatchTimes[" + std::to_string(i) + "]";
                const nlohmann::json& step = (*steps)[i];
                if (!step.is_object()) {
                    reader.Problem(column, "expected an object, found " + JsonFieldReader::Describe(step));
                    // A bad step is skipped and the later ones are still read.
                    continue;
                }
                WatchAdReduceHatchTime entry;
                JsonFieldReader fields(step, file, "", problems, column + ".");
                fields.Required("minRemain", entry.minRemain);
                fields.Required("maxRemain", entry.maxRemain);
                fields.Required("perReduceTime", entry.perReduceTime);
                // Finish covers unknown columns too, so a misspelt or extra field costs the step,
                // whereas ReadJsonRows keeps a row with such a column.
                if (fields.Finish()) out.reduceHatchTimes.push_back(entry);
            }
        }
    }
    reader.Required("catEagerCheckInterval", out.catEagerCheckInterval);
    reader.Required("eagerTriggerThreshold", out.eagerTriggerThreshold);
    reader.Required("clearEagerCoinLimit", out.clearEagerCoinLimit);
    reader.Required("noClearEagerCoinLimit", out.noClearEagerCoinLimit);
    reader.Optional("catRunSpeed", out.catRunSpeed);
    reader.Optional("catWalkSpeed", out.catWalkSpeed);
    reader.Optional("catInteractColdTime", out.catInteractColdTime);
    reader.Optional("catInteractDistance", out.catInteractDistance);
    reader.Optional("catInteractAngles", out.catInteractAngles);
    // Must follow the last read, since any field not yet asked for would be reported as unknown.
    reader.Finish();
    // True even when fields had problems; callers learn of those from the problem list.
    return true;
}
