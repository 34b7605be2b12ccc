#pragma once
#include <glm/glm.hpp>

namespace engine {

// Something that knows how large it would like to be (a layout group from its children, a text
// from its words, an image from its sprite); content size fitters ask it.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual glm::vec2 preferredSize() = 0;
};

}  // namespace engine
