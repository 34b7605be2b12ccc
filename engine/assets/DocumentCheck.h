#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DocumentModel.h"

namespace engine {

// Checks a scene or prefab document by doing what loading it does, short of waking anything: it is
// read, its objects and components are made in a scratch scene (not one of SceneManager's), every
// component reads its fields, and all of it is destroyed again before a single Awake. What it finds
// is what loading it would log: the document does not parse, a key or component type is unknown, a
// field is unknown or of the wrong type, a reference names no object, a nested prefab, animator,
// skeleton, material, picture or font is missing. The component types must be registered first.
class DocumentCheck {
public:
    // The error lines of the document "<path>.json" (one, saying so, when it is absent); empty when it
    // loads. Lines the loaders log meanwhile (such as why a nested prefab fails) are among them.
    static std::vector<std::string> Check(const std::string& path);
    // The same for a document already read as JSON; `documentName` ("Prefabs/Coin.json") is used in
    // the lines.
    static std::vector<std::string> Check(const std::string& documentName, nlohmann::json root);
    // The same for a document already read into its model (a cached prefab's): only the building and
    // the fields are checked.
    static std::vector<std::string> Check(const DocumentModel& document);
};

}  // namespace engine
