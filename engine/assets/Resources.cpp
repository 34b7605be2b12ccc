/*
 * Finds the file behind a resource path by trying each root folder in order, and reads text
 * resources whole. LoadText relies on FindFile, which searches the list that SetRoots replaces.
 */
#include "Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<std::string>& RootList() {
    static std::vector<std::string> roots{PURRHAVEN_ASSETS_DIR, PURRHAVEN_GENERATED_ASSETS_DIR};
    return roots;
}

bool SafeRelative(const std::string& path) {
    // Resource paths are relative names inside the data folders; nothing may climb out of them.
    if (path.empty() || path.front() == '/') return false;
    // Compared part by part: "a/../b" is refused, while a name such as "a..b" passes.
    for (auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::SetRoots(std::vector<std::string> roots) { RootList() = std::move(roots); }
const std::vector<std::string>& Resources::Roots() { return RootList(); }

std::optional<std::string> Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
    if (!SafeRelative(path)) return std::nullopt;
    std::error_code ec;
    for (auto& root : RootList()) {
        std::filesystem::path base = std::filesystem::path(root) / path;
        // Roots outrank extensions: for {"wav", "ogg"}, an ogg in the first root beats a wav in
        // the second. The extension is appended rather than replaced, so "Sounds/a.b" is looked up
        // as "a.b.wav".
        for (auto& ext : extensions) {
            auto candidate = base;
            candidate += ext.empty() ? "" : "." + ext;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = FindFile(path, {"json", "txt", "xml", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Resources::LogMissing(const std::string& name) { Log::Error(name + "丢失"); }

}  // namespace engine
