#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One character of a text with the size and colour its tags give it.
struct RichChar {
    uint32_t codepoint = 0;
    int size = 14;
    glm::vec4 color{1.0f};
};

// Reads UTF-8 text with the rich-text tags <size=N>...</size>, <color=#RRGGBB[AA]>...</color> (or a
// colour name: white, black, red, green, blue, yellow, grey, orange) and <b>, <i> (accepted and
// removed; the fonts have no bold or italic face). A tag that is not one of these, is malformed or
// closes nothing stays in the text as written. Invalid UTF-8 bytes become U+FFFD.
class RichText {
public:
    static std::vector<RichChar> Parse(std::string_view utf8, int baseSize, bool richText = true);
    static std::vector<uint32_t> DecodeUtf8(std::string_view utf8);
    static bool ParseColor(std::string_view text, glm::vec4& out);
};

}  // namespace engine
