/*
 * Reads the teeth-brushing pictures of the cats from the "list" array and finds them by cat id
 * with a scan from the front. The pointer from Find refers into `list` and is lost if the list
 * changes.
 */
#include "CatSpriteInfo.h"

#include "ExcelRowsReader.h"

void CatSpriteData::ReadColumns(JsonFieldReader& reader) {
    reader.Required("catId", catId);
    reader.Required("body", body);
    reader.Required("tail", tail);
    reader.Required("eye_a", eye_a);
    reader.Required("eye_b", eye_b);
    reader.Required("eye_c", eye_c);
}

const CatSpriteData* CatSpriteInfo::Find(int catId) const {
    for (const auto& entry : list)
        if (entry.catId == catId) return &entry;
    return nullptr;
}

bool CatSpriteInfo::ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                              CatSpriteInfo& out, bool keepFaultyRows) {
    return ReadJsonRows(doc, file, "list", problems, out.list, keepFaultyRows);
}
