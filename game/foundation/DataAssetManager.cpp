/*
 * Loads a JSON text resource, parses it and passes it to the caller's reader, recording a missing
 * file or bad JSON as a problem without row or column, and writes problems to the log.
 */
#include "DataAssetManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

bool DataAssetManager::ReadDocument(const std::string& resourcePath, DataProblems& problems, bool* missing,
                                    const DocumentReader& read) {
    const std::string file = FileLabel(resourcePath);
    // Cleared first, so that true afterwards means a missing file and not bad JSON or a refusal by
    // read.
    if (missing) *missing = false;
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        if (missing) *missing = true;
        problems.push_back({file, "", "", "file missing"});
        return false;
    }
    std::string error;
    auto doc = engine::ParseJson(*text, error);
    if (!doc) {
        problems.push_back({file, "", "", "not valid JSON: " + error});
        return false;
    }
    return read(*doc, file);
}

void DataAssetManager::LogMissing(const std::string& assetname) {
    engine::Resources::LogMissing(assetname);
}

void DataAssetManager::LogProblems(const DataProblems& problems) {
    for (const DataProblem& p : problems) engine::Log::Error(FormatProblem(p));
}
