#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "game/home/OnMouseDO.h"

// A tool of the care close-up held by the finger (the magnifier, the tweezers): while held it
// follows the finger in its own depth plane (x and y from the finger, z kept). ShowProps puts it at
// its start pose; HideProps shrinks it away over 0.3 s and puts it back there, still shrunk.
class CloseUpTool : public OnMouseDO {
public:
    bool drag = false;  // held now
    glm::vec3 startPos{0.0f};

    void Init();
    void ResetProps();
    void HideProps();
    void ShowProps();

    void OnMouseDownHandler() override { drag = true; }
    void OnMouseDragHandler() override;
    void OnMouseUpHandler() override { drag = false; }
    void OnMouseUpAsButtonHandler() override { drag = false; }
    void OnDisable() override { drag = false; }

    // Where the finger is in the world, at the screen depth of `here` (nothing without a camera).
    static std::optional<glm::vec3> FingerAtDepthOf(const glm::vec3& here);

private:
    bool initialised_ = false;
};
