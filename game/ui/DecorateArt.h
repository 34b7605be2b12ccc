#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture;
}

// The pictures of home decoration, drawn when first asked for and kept for the process:
//   "DecoratreTexture/<Kind>_<n>"  the tiling picture of look n of a kind (Wall, Floor, Carpet,
//                                   Curtain, Bed, Cabinet); light, so the thing's colour tints it;
//   "Decorate/Deco_<Kind>_<n>"     the look's button icon (a swatch of its picture or model colour);
//   "Decorate/<DecorateName>_通常" / "_选中"  a label's icon, normal and chosen.
class DecorateArt {
public:
    // nullptr for a name that is none of the above.
    static std::shared_ptr<engine::Texture> Texture(const std::string& name);
    static std::shared_ptr<engine::Texture> Icon(const std::string& name);
};
