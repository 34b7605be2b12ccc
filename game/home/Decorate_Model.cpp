/*
 * Shows a look by activating the object at its index and deactivating the others; empty slots are
 * skipped but keep their number.
 */
#include "Decorate_Model.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"

void Decorate_Model::DecorateItem(int index) {
    currentLook_ = ValidLook(index);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetActive(static_cast<int>(i) == currentLook_);
}

void Decorate_Model::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "decorateId", decorateId);
    ctx.ReadList(f, "items", items);
}
