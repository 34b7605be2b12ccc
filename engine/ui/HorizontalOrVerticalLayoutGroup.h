#pragma once
#include "LayoutGroup.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical), in sibling order, `spacing` apart.
// Children keep their own size unless the group controls it: along the cross axis a controlled child
// fills the padded rectangle; along the main axis a controlled child with force-expand gets an equal
// share of the room. The whole run is placed by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;
    glm::vec2 preferredSize() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace engine
