/*
 * Keeps the switch as integer 1 or 0, asking the preference store again on each call.
 */
#include "ShapesOnColours.h"

#include "engine/prefs/PreferenceStore.h"

namespace {
const char* const kKey = "shapes_on_colours";
}

bool ShapesOnColours::IsOn() {
    return engine::PreferenceStore::Default().GetInt(kKey, 0) == 1;
}

void ShapesOnColours::Set(bool on) {
    engine::PreferenceStore::Default().SetInt(kKey, on ? 1 : 0);
}
