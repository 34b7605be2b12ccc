#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// The interface's pictures, drawn from shapes when first asked for and kept for the process.
//
// Icons (128 x 128): "coin", "cathead", "paw", "gift", "arrow_left", "arrow_right", "plus", "close",
// "play", "hat", "video", "check", "back", "star", "calendar", "hand", "nest", "glasses",
// "bathtub", "lock".
// Frames (nine-sliced, white, tinted by the image colour): "panel", "button", "pill", "circle".
// "white" is a plain white square, "shade" a dark one (the dimming mask).
class UIIcons {
public:
    // nullptr for a name that is not one of the above.
    static std::shared_ptr<engine::Sprite> Get(const std::string& name);
    static const std::vector<std::string>& Names();
    // Whether `name` is one of Names().
    static bool Has(const std::string& name);

    // Pictures of the cats of the cat table by their sprite names: "CatIcon_<n>" (a sitting cat),
    // "CatHead_<n>" (its head) and "CatNest_<n>" (its nest), the fur colour chosen by n. nullptr for
    // other names.
    static std::shared_ptr<engine::Sprite> CatSprite(const std::string& spriteName);

    // Makes AssetManager's sprite loads ("CatSprite/<name>") find a picture file of that name first,
    // else the drawn cat pictures above. Leaves a loader that someone else installed alone.
    static void InstallCatSpriteLoader();

    // Textures of the cat models by their table names: "NestTex_<n>" is the woven side of cat n's
    // nest basket (straw with a ribbon of the cat's colour woven through), made to wrap once around
    // the basket; "TabletScreen" is the tablet toy's screen, six frames of a swimming fish. nullptr
    // for other names.
    static std::shared_ptr<engine::Texture> CatTexture(const std::string& textureName);

    // Makes AssetManager's texture loads find a picture file of that name first, else (for
    // "CatTexture/<name>") the drawn cat textures above. Leaves a loader that someone else installed
    // alone.
    static void InstallTextureLoader();
};
