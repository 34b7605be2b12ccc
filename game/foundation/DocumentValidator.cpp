#include "DocumentValidator.h"

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "SoundName.h"
#include "TinyGameSound.h"
#include "engine/assets/DocumentCheck.h"
#include "engine/assets/DocumentParser.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"

namespace {

namespace fs = std::filesystem;

// The folders whose every document is a prefab (the game loads them by path, from code or fields).
const char* const kPrefabFolders[] = {"CatPrefabs", "InteractableItem", "GiftBox", "UI", "Prefabs", "Popups"};

// Resource paths ("UI/VideoInterlude") of the documents in a folder of any root, subfolders included.
std::set<std::string> DocumentsIn(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& root : engine::Resources::Roots()) {
        std::error_code ec;
        fs::path base(root);
        for (fs::recursive_directory_iterator it(base / folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            paths.insert(fs::relative(it->path(), base, ec).replace_extension().generic_string());
        }
    }
    return paths;
}

// "Prefabs/Coin.json: object Coin: ..." -> {"Prefabs/Coin.json", "object Coin: ..."}; a line that does
// not start with a document's name is put under `document`.
DataProblem ProblemOf(const std::string& line, const std::string& document) {
    auto end = line.find(".json: ");
    if (end == std::string::npos || line.find(' ') < end) return {document, "", "", line};
    return {line.substr(0, end + 5), "", "", line.substr(end + 7)};
}

bool NamesAPrefab(const std::string& text) {
    for (const char* folder : kPrefabFolders)
        if (text.size() > std::strlen(folder) + 1 && text.rfind(std::string(folder) + "/", 0) == 0) return true;
    return false;
}

// Components name prefabs they make later by path ("stagePrefab": "Prefabs/JumpUp/Stage"); such a
// path must name a document.
void CheckPrefabPaths(const nlohmann::json& value, const std::string& document, const std::string& field,
                      std::vector<DataProblem>& problems) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (NamesAPrefab(text) && !engine::Resources::FindFile(text, {"json"}))
            problems.push_back({document, "", field, "there is no prefab \"" + text + "\""});
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            CheckPrefabPaths(value[i], document, field + "[" + std::to_string(i) + "]", problems);
    } else if (value.is_object()) {
        for (auto& [key, inner] : value.items())
            if (key != "prefab") CheckPrefabPaths(inner, document, field.empty() ? key : field + "." + key, problems);
    }
}

// The same over a document already read into its model: the components' fields hold every such path
// (a node's own keys name no prefab, and its "prefab" is checked by the document check).
void CheckPrefabPathsOf(const engine::NodeEntry& node, const std::string& label, const std::string& document,
                        std::vector<DataProblem>& problems) {
    for (size_t i = 0; i < node.components.size(); ++i)
        CheckPrefabPaths(node.components[i].fields, document, label + ".components[" + std::to_string(i) + "]",
                         problems);
    for (size_t i = 0; i < node.children.size(); ++i)
        CheckPrefabPathsOf(node.children[i], label + ".children[" + std::to_string(i) + "]", document, problems);
}

template <class Name>
void CheckSound(Name name, std::vector<DataProblem>& problems) {
    if (static_cast<int>(name) == 0) return;  // None
    std::string clip = "Sounds/" + ToString(name);
    if (!engine::Resources::FindFile(clip, {"wav", "ogg"}))
        problems.push_back({clip, "", "", "the game plays this sound, and there is no clip of it"});
}

}  // namespace

std::vector<DataProblem> ValidateDocuments() {
    std::vector<DataProblem> problems;
    std::set<std::string> seen;
    // Each document is read once. A prefab that an earlier document nests is in the prefab cache
    // already, read and sound as a document; only its objects and fields are checked again.
    auto check = [&](const std::string& path, bool prefab) {
        const std::string name = path + ".json";
        std::vector<std::string> lines;
        std::vector<DataProblem> prefabPaths;
        if (auto cached = prefab ? engine::ResourceLoaders::Cached<engine::Prefab>(path) : nullptr) {
            const auto& objects = cached->Document().objects;
            for (size_t i = 0; i < objects.size(); ++i)
                CheckPrefabPathsOf(objects[i], "objects[" + std::to_string(i) + "]", name, prefabPaths);
            lines = engine::DocumentCheck::Check(cached->Document());
        } else if (auto root = engine::DocumentParser::ReadJson(path, lines)) {
            CheckPrefabPaths(*root, name, "", prefabPaths);
            lines = engine::DocumentCheck::Check(name, std::move(*root));
        } else if (lines.empty()) {
            lines.push_back(name + ": the document is missing");
        }  // a document that does not read (bad syntax, too deep) is named by its one line
        for (const auto& line : lines)
            if (seen.insert(line).second) problems.push_back(ProblemOf(line, name));
        problems.insert(problems.end(), prefabPaths.begin(), prefabPaths.end());
    };
    for (const auto& path : DocumentsIn("Scenes"))
        if (path != "Scenes/BuildList") check(path, false);
    for (const char* folder : kPrefabFolders)
        for (const auto& path : DocumentsIn(folder)) check(path, true);

#define PURRHAVEN_CHECK_SOUND(name, value) CheckSound(SoundName::name, problems);
    PURRHAVEN_SOUND_NAMES(PURRHAVEN_CHECK_SOUND)
#undef PURRHAVEN_CHECK_SOUND
#define PURRHAVEN_CHECK_TINY_GAME_SOUND(name, value) CheckSound(TinyGameSound::name, problems);
    PURRHAVEN_TINY_GAME_SOUNDS(PURRHAVEN_CHECK_TINY_GAME_SOUND)
#undef PURRHAVEN_CHECK_TINY_GAME_SOUND
    return problems;
}
