/*
 * Loads a text resource whole and names it after the last part of its path, so "tables/items"
 * becomes "items"; a missing one is logged and gives nullptr.
 */
#include "TextAsset.h"

#include "engine/assets/Resources.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        Resources::LogMissing(resourcePath);
        return nullptr;
    }
    auto slash = resourcePath.find_last_of('/');
    return std::make_shared<TextAsset>(TextAsset{
        slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1), std::move(*text)});
}

}  // namespace engine
