/*
 * Reads the bath pictures of the cats from the "list" array and finds them by cat id. Find scans
 * from the front, so the first of several equal entries wins. Its pointer refers into `list` and
 * is lost if the list changes.
 */
#include "CatBathSpriteInfo.h"

#include "ExcelRowsReader.h"

void CatBathSpriteData::ReadColumns(JsonFieldReader& reader) {
    reader.Required("catId", catId);
    reader.Required("animationIndex", animationIndex);
    reader.Required("leftEye", leftEye);
    reader.Required("rightEye", rightEye);
    reader.Required("body", body);
    reader.Required("hair", hair);
    reader.Required("tail", tail);
}

const CatBathSpriteData* CatBathSpriteInfo::Find(int catId) const {
    for (const auto& entry : list)
        if (entry.catId == catId) return &entry;
    return nullptr;
}

bool CatBathSpriteInfo::ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                                  CatBathSpriteInfo& out, bool keepFaultyRows) {
    return ReadJsonRows(doc, file, "list", problems, out.list, keepFaultyRows);
}
