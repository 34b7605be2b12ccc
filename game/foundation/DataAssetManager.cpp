/*
 * Loads a text resource, parses it as JSON and hands the document to a reader callback that fills
 * the asset. A missing file or bad JSON becomes a problem for the whole file, with row and column
 * empty, and the callback is not run.
 */
#include "DataAssetManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

bool DataAssetManager::ReadDocument(const std::string& resourcePath, DataProblems& problems, bool* missing,
                                    const DocumentReader& read) {
    const std::string file = FileLabel(resourcePath);
    // Cleared first so that a flag left over from an earlier call cannot survive a successful
    // load.
    if (missing) *missing = false;
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        if (missing) *missing = true;
        problems.push_back({file, "", "", "file missing"});
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
        std::string what = e.what();
        // Cuts off the library's bracketed prefix; the 2 skips "] " itself.
        auto start = what.find("] ");
        problems.push_back(
            {file, "", "",
             "not valid JSON: " + (start == std::string::npos ? what : what.substr(start + 2))});
        return false;
    }
    return read(doc, file);
}

void DataAssetManager::LogMissing(const std::string& assetname) {
    engine::Resources::LogMissing(assetname);
}

void DataAssetManager::LogProblems(const DataProblems& problems) {
    for (const DataProblem& p : problems) engine::Log::Error(FormatProblem(p));
}
