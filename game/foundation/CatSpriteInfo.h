#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DataProblem.h"

class JsonFieldReader;

// Pictures of one cat for teeth brushing. Sprite names, resolved by the interface.
struct CatSpriteData {
    int catId = 0;
    std::string body;
    std::string tail;
    std::string eye_a;  // calm eyes
    std::string eye_b;  // eyes while brushing
    std::string eye_c;  // eyes during the germ step

    void ReadColumns(JsonFieldReader& reader);
};

// "ExcelAsset/CatSpriteInfo.json": {"list": [ {CatSpriteData}, ... ]}, one entry per cat id.
class CatSpriteInfo {
public:
    static constexpr const char* AssetName = "CatSpriteInfo";
    std::vector<CatSpriteData> list;

    // The entry of `catId`, or nullptr.
    const CatSpriteData* Find(int catId) const;

    static bool ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                          CatSpriteInfo& out, bool keepFaultyRows = false);
};
