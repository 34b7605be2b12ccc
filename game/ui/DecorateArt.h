#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/DataProblem.h"

namespace engine {
class Texture;
}

// The pictures of home decoration, drawn when first asked for and kept for the process:
//   "DecoratreTexture/<Kind>_<n>"  the tiling picture of look n of a kind (Wall, Floor, Carpet,
//                                   Curtain, Bed, Cabinet); light, so the thing's colour tints it
//                                   (Sofa, Bath, Litter and Box looks are models: their colour);
//   "Decorate/Deco_<Kind>_<n>"     the look's button icon (a swatch of its picture or model colour);
//   "Decorate/<DecorateName>_通常" / "_选中"  a label's icon, normal and chosen.
class DecorateArt {
public:
    // nullptr for a name that is none of the above.
    static std::shared_ptr<engine::Texture> Texture(const std::string& name);
    static std::shared_ptr<engine::Texture> Icon(const std::string& name);

    static constexpr const char* kTextureFolder = "DecoratreTexture/";
    static constexpr const char* kIconFolder = "Decorate/";
    // Whether there is such a picture, drawn or as a file of the data folders (nothing is drawn).
    static bool HasTexture(const std::string& name);
    static bool HasIcon(const std::string& name);
    // The decoration table's pictures that do not exist: a look's icon, a label's two icons.
    static std::vector<DataProblem> ValidateTable();
};
