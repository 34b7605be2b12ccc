#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "DataProblem.h"

// Loads the serialized data assets under "ExcelAsset/": the configuration tables and the tuning
// records, each a JSON document read through engine::Resources.
//
// An asset type T provides
//   static constexpr const char* AssetName;   // its resource name, the class name
//   static bool ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems, T& out,
//                         bool keepFaultyRows);
class DataAssetManager {
public:
    static constexpr const char* Folder = "ExcelAsset/";

    // The asset "ExcelAsset/<assetname>". Missing: logs "<assetname>丢失" and returns nothing. Faults in
    // the data are logged as errors naming file, row and column; faulty table rows are left out.
    // Nothing when the document cannot be read at all (not JSON, wrong shape).
    template <class T>
    static std::shared_ptr<const T> LoadAsset(const std::string& assetname) {
        DataProblems problems;
        bool missing = false;
        auto asset = LoadAsset<T>(assetname, problems, &missing);
        if (missing)
            LogMissing(assetname);
        else
            LogProblems(problems);
        return asset;
    }
    template <class T>
    static std::shared_ptr<const T> LoadAsset() {
        return LoadAsset<T>(T::AssetName);
    }

    // The same without logging: every fault, a missing file included, is added to `problems`. With
    // `keepFaultyRows` faulty rows stay in the table (their bad columns at defaults), for checking.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(const std::string& assetname, DataProblems& problems,
                                              bool* missing = nullptr, bool keepFaultyRows = false) {
        auto asset = std::make_shared<T>();
        bool loaded = ReadDocument(Folder + assetname, problems, missing,
                                   [&](const nlohmann::json& doc, const std::string& file) {
                                       return T::ReadAsset(doc, file, problems, *asset, keepFaultyRows);
                                   });
        return loaded ? asset : nullptr;
    }

    // The file name problems of the asset are reported under: "ExcelAsset/<assetname>.json".
    static std::string FileLabel(const std::string& resourcePath) { return resourcePath + ".json"; }

    using DocumentReader = std::function<bool(const nlohmann::json& doc, const std::string& file)>;
    // Loads and parses the text resource `resourcePath` and hands it to `read`. False when it is missing
    // (*missing set), not valid JSON, or `read` refuses it.
    static bool ReadDocument(const std::string& resourcePath, DataProblems& problems, bool* missing,
                             const DocumentReader& read);

private:
    static void LogMissing(const std::string& assetname);
    static void LogProblems(const DataProblems& problems);
};
