#pragma once
#include <optional>
#include <string>
#include <vector>

#include "DocumentModel.h"

namespace engine {

// Reads the text of a scene or prefab document into a DocumentModel, checking its whole structure:
// keys, value kinds, that every component type is registered and that every nested prefab loads.
// Field values are checked later by the component readers, when the objects exist.
class DocumentParser {
public:
    // The document "<path>.json" of the data folders. Nothing when the file is absent (and `errors`
    // stays empty) or when it is malformed (one error line per fault, each naming file and object).
    static std::optional<DocumentModel> Load(const std::string& path, std::vector<std::string>& errors);
    // The same for a text in hand; `documentName` is used in messages.
    static std::optional<DocumentModel> Parse(const std::string& documentName, const std::string& text,
                                             std::vector<std::string>& errors);
    // The same for a document already read as JSON (taken apart into the model).
    static std::optional<DocumentModel> FromJson(const std::string& documentName, nlohmann::json root,
                                                std::vector<std::string>& errors);
    // Only the JSON of "<path>.json": nothing when the file is absent (`errors` stays empty), does not
    // read or is malformed (one error line saying so).
    static std::optional<nlohmann::json> ReadJson(const std::string& path, std::vector<std::string>& errors);
};

}  // namespace engine
