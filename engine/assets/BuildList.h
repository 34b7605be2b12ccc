#pragma once
#include <string>

namespace engine {

// Reads the scene list {"scenes": ["Title", "Home", ...]} (index = build index) and hands it to
// SceneManager::SetBuildList. False, with an error line and the previous list kept, when the
// document is absent or not a list of distinct non-empty names.
bool LoadBuildList(const std::string& path = "Scenes/BuildList");

}  // namespace engine
