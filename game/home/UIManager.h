#pragma once
#include "engine/core/Singleton.h"
#include "game/foundation/CatBaseInfoExcelData.h"

// The house interface root. Only the start-up hook exists for now.
class UIManager : public engine::Singleton<UIManager> {
public:
    void Initialize(const CatBaseInfoExcelData* catBaseInfo) {}
};
