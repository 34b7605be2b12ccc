/*
 * Reads a JSON scene list, checks it entry by entry and hands the names over in a single call at
 * the end, so a fault in the last entry still leaves the earlier list untouched.
 */
#include "BuildList.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "JsonText.h"
#include "Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

bool LoadBuildList(const std::string& path) {
    auto file = Resources::FindFile(path, {"json"});
    auto text = file ? Resources::LoadText(path) : std::nullopt;
    if (!text) {
        Resources::LogMissing(path);
        return false;
    }
    std::string where = path + ".json: ";
    std::string error;
    auto parsed = ParseJson(*text, error);
    if (!parsed) {
        Log::Error(where + "malformed JSON: " + error);
        return false;
    }
    const nlohmann::json& root = *parsed;
    // When the root is not an object, the type test in the next condition comes first, so `scenes`
    // is not dereferenced.
    auto scenes = root.is_object() ? root.find("scenes") : root.end();
    if (!root.is_object() || scenes == root.end() || !scenes->is_array()) {
        Log::Error(where + "expected {\"scenes\": [\"<name>\", ...]}");
        return false;
    }
    // The vector keeps the document's order, which gives the build indices; the set only spots
    // repeats.
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const auto& entry = (*scenes)[i];
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            Log::Error(where + "scenes[" + std::to_string(i) + "] is not a scene name: " + entry.dump());
            return false;
        }
        // insert reports false for a name already seen: ["Home", "Shop", "Home"] fails at the
        // third entry.
        if (!seen.insert(entry.get<std::string>()).second) {
            Log::Error(where + "scene \"" + entry.get<std::string>() + "\" is listed twice");
            return false;
        }
        names.push_back(entry.get<std::string>());
    }
    SceneManager::SetBuildList(std::move(names));
    return true;
}

}  // namespace engine
