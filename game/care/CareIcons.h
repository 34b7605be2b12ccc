#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/ui/IconPainter.h"

// The drawn pictures of the care panels, made when first asked for and kept for the process:
// the chooser's "Care_Insects" and "Care_Bath", the bath's tools "Shower", "Water", "Bottle", "Suds",
// "BathBall", "Rag", "Dryer", "HotAir", "Razor", "Ashcan", "Bubble", "Rubbish_0".."Rubbish_2",
// "Mud", "Drop", "Foam", "GuideLine", and the bath's backdrop "BathTiles".
class CareIcons {
public:
    // nullptr for a name that is not one of the above.
    static std::shared_ptr<engine::Sprite> Get(const std::string& name);
    static const std::vector<std::string>& Names();
    // A finished drawing as a named sprite (the care pictures and the bath cat's share this).
    static std::shared_ptr<engine::Sprite> Finish(IconPainter& painter, const std::string& name);
    // The care pictures' outline colour, and a shape filled with a top-to-bottom gradient inside an
    // outline `ink` pixels wide.
    static glm::vec4 Ink();
    static void Outlined(IconPainter& p, const IconPainter::Distance& shape, glm::vec4 top, glm::vec4 bottom,
                         float ink = 4.0f);
};
