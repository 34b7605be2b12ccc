#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Simple white shapes drawn in code, for interface art made of shapes (tint them with the image's
// colour). Each is made once and shared. Documents name them as the sprite "Shapes/<name>".
//   circle    a disc (stretch it for an ellipse)
//   ring      a circle outline
//   rounded   a rounded rectangle with a nine-slice border: corners keep their size when stretched
//   pill      a rectangle with fully round ends (nine-slice)
//   bar       a long pill (512 x 32) to stretch or fill along its length, e.g. a progress bar
//   triangle  pointing up, corners slightly rounded
//   star      five points
class ShapeSprites {
public:
    // nullptr for a name that is not one of the above.
    static std::shared_ptr<Sprite> Get(const std::string& name);
    static const std::vector<std::string>& Names();
};

}  // namespace engine
