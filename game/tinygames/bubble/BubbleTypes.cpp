/*
 * Turns colours into their document names and back through one table, whose order must follow
 * ColorBubbleType.
 */
#include "BubbleTypes.h"

namespace OrbVolley {

namespace {
const std::array<std::string, kNumColors> kColorNames = {"Black", "Blue",   "Brown", "Green", "Orange",
                                                         "Pink",  "Purple", "Red",   "White", "Yellow"};
}

const std::string& ColorName(ColorBubbleType type) {
    return kColorNames[static_cast<size_t>(type)];
}

// The match is exact: "Red" gives 7, "red" gives -1.
int ColorFromName(const std::string& name) {
    for (size_t i = 0; i < kColorNames.size(); ++i)
        if (kColorNames[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace OrbVolley
