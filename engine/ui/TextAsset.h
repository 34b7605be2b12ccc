#pragma once
#include <memory>
#include <string>

namespace engine {

// A text resource as it stands (an XML description, a JSON table, ...).
struct TextAsset {
    std::string name;
    std::string text;

    // "<path>.json/.txt/.xml" under the data folders; logs "<path>丢失" and gives nullptr when absent.
    static std::shared_ptr<TextAsset> Load(const std::string& resourcePath);
};

}  // namespace engine
