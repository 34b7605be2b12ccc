#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ResourceLoaders.h"

namespace engine {

// Shipped data under the assets folder, addressed by resource path without extension
// ("ExcelAsset/CatBaseInfoExcelData", "Sounds/CommonClick"). Several roots may be searched in order:
// the data folder (`--data DIR`, else the source tree's assets/) and the build's generated assets.
class Resources {
public:
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& Roots();

    // The file a resource path names: the first root holding "<path>" or "<path>.<ext>" for one of
    // the extensions given (in order). Nothing when absent.
    static std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions);
    // The text of "<path>.json", "<path>.txt", "<path>.xml" or "<path>" as it stands. Nothing (and no
    // log) when absent; callers that need it log "<name>丢失".
    static std::optional<std::string> LoadText(const std::string& path);
    // Logs the missing-resource line: the name followed by "丢失".
    static void LogMissing(const std::string& name);

    // A typed resource through the loader registered for T (see ResourceLoaders), cached by path.
    // nullptr, after logging "<path>丢失", when it cannot be loaded.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return ResourceLoaders::Load<T>(path);
    }
};

}  // namespace engine
