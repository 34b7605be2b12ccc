#pragma once
#include <memory>

#include "Graphic.h"
#include "ILayoutElement.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite (or a plain colour when there is none) in the object's rectangle.
//   Simple: the sprite stretched over the rectangle (or fitted inside it with preserveAspect).
//   Sliced: a nine-slice frame; the sprite's border keeps its pixel size, the middle stretches.
//   Filled: only a share (fillAmount, 0..1) shows: from one edge (Horizontal: origin 0 left, 1 right;
//           Vertical: 0 bottom, 1 top) or swept round the centre (Radial360: origin 0 bottom, 1 right,
//           2 top, 3 left; clockwise or not).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;  // sliced: draw the middle

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    glm::vec2 preferredSize() override;
    Sprite* pictureToPaint() override { return sprite.get(); }

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    void Simple(UIMesh& mesh, glm::vec4 box, glm::vec4 uv) const;
    void Sliced(UIMesh& mesh, glm::vec4 box, glm::vec4 uv) const;
    void FilledLinear(UIMesh& mesh, glm::vec4 box, glm::vec4 uv) const;
    void FilledRadial(UIMesh& mesh, glm::vec4 box, glm::vec4 uv) const;
};

}  // namespace engine
