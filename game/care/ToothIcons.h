#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// The drawn pictures of teeth brushing, reached through CareIcons by name: the chooser's
// "Care_Teeth", the backdrop and decorations, the mouths, dirt, smell and foam, the germ, the four
// tools (sweeper, brush with and without paste, tube, cup and its water; the rag is the bath's), the spit stains, and
// each cat's three pairs of eyes "Tooth_Eyes_Calm_<cat>", "Tooth_Eyes_Brush_<cat>",
// "Tooth_Eyes_Germs_<cat>". nullptr for any other name.
std::shared_ptr<engine::Sprite> DrawToothIcon(const std::string& name);
// The fixed names above (the eyes excepted).
const std::vector<std::string>& ToothIconNames();
