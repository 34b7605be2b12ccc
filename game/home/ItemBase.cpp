/*
 * Reads an item's data from a document, checking each enum number before it is cast, so that a
 * number outside the range is reported and the old value stays.
 */
#include "ItemBase.h"

void ItemBase::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    // Enums are read through an int that starts from the current value; 7 would be reported here,
    // while 6 is accepted.
    int eager = static_cast<int>(itemForEager);
    if (ctx.ReadInt(f, "itemForEager", eager)) {
        if (eager < 0 || eager > static_cast<int>(CatEagerState::PlayToy))
            ctx.Fail("itemForEager", "must be 0 (none) to 6 (play with a toy), got " + std::to_string(eager));
        else
            itemForEager = static_cast<CatEagerState>(eager);
    }
    int toy = static_cast<int>(toyType);
    if (ctx.ReadInt(f, "toyType", toy)) {
        if (toy < 0 || toy > static_cast<int>(ToyType::Tablet))
            ctx.Fail("toyType", "must be 0 (Ball) to 5 (Tablet), got " + std::to_string(toy));
        else
            toyType = static_cast<ToyType>(toy);
    }
    ctx.ReadInt(f, "umengId", umengId);
}
