#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;
class RenderTexture;

// A screen effect on a camera's object: the camera then draws into a temporary texture the size of its
// viewport, and each enabled effect on the object, in component order, gets the image and writes the
// next one (with Graphics::Blit), the last one into the camera's own output (`destination` nullptr).
// An effect must write its destination every frame, at least with an unchanged copy. A camera with
// effects should clear its colour; what it does not draw is undefined. The null renderer runs no effect.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;

    // The enabled effects on `object`, in component order.
    static std::vector<ImageEffect*> On(const GameObject& object);
};

}  // namespace engine
