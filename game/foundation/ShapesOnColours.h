#pragma once

// The "Shapes on colours" setting: when on, every colour puzzle of the game also draws each colour's
// own shape mark on its pieces, for players who tell colours apart badly. Saved in the preference
// store ("shapes_on_colours"); off on a fresh install.
class ShapesOnColours {
public:
    static bool IsOn();
    static void Set(bool on);
};
