/*
 * Filters the linked cat list, giving no ids when the `cats` callback is unset.
 */
#include "UIHouseLink.h"

std::vector<int32_t> UIHouseLink::HatchedCatIds() const {
    std::vector<int32_t> ids;
    if (!cats) return ids;
    for (const Cat& cat : cats())
        if (!cat.hatching) ids.push_back(cat.id);
    return ids;
}
