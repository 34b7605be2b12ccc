#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DataProblem.h"

class JsonFieldReader;

// Pictures of one cat for the bath. `animationIndex` picks the bath cat animation of that look.
struct CatBathSpriteData {
    int catId = 0;
    int animationIndex = 0;
    std::string leftEye;
    std::string rightEye;
    std::string body;
    std::string hair;
    std::string tail;

    void ReadColumns(JsonFieldReader& reader);
};

// "ExcelAsset/CatBathSpriteInfo.json": {"list": [ {CatBathSpriteData}, ... ]}.
class CatBathSpriteInfo {
public:
    static constexpr const char* AssetName = "CatBathSpriteInfo";
    std::vector<CatBathSpriteData> list;

    // The first entry of `catId`, or nullptr.
    const CatBathSpriteData* Find(int catId) const;

    static bool ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                          CatBathSpriteInfo& out, bool keepFaultyRows = false);
};
