/*
 * Builds the quads or the fan that show a sprite, or a plain colour, in the object's rectangle.
 * PopulateMesh works out the target box and the sprite's texture box, then passes both to the
 * builder for the image's type. Each builder cuts position and texture by the same fractions, so a
 * partly filled picture is cropped rather than squeezed.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"

namespace engine {
namespace {
// Rectangles here are (x0, y0, x1, y1).
glm::vec2 Lerp2(glm::vec4 box, glm::vec2 t) {
    // Maps t from 0..1 on each axis into the box: (0, 0) is its lower corner, (1, 1) its upper
    // one. It serves for positions and texture coordinates alike.
    return {box.x + (box.z - box.x) * t.x, box.y + (box.w - box.y) * t.y};
}
}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& r = rectTransform();
    r.SetSizeWithCurrentAnchors(0, sprite->rect.z);
    r.SetSizeWithCurrentAnchors(1, sprite->rect.w);
}

glm::vec2 Image::preferredSize() {
    return sprite ? glm::vec2(sprite->rect.z, sprite->rect.w) : glm::vec2(0.0f);
}

void Image::PopulateMesh(UIMesh& mesh) {
    auto r = rectTransform().rect();
    glm::vec4 box{r.x, r.y, r.x + r.width, r.y + r.height};
    if (sprite) sprite->PaintedTexture();  // a deferred picture is painted when first drawn
    glm::vec4 uv = sprite ? sprite->uvRect() : glm::vec4(0, 0, 1, 1);
    // The size checks keep the aspect division below from meeting zero. Sliced images skip the
    // fit, since their frame is meant to follow the whole rectangle.
    if (preserveAspect && sprite && sprite->rect.z > 0 && sprite->rect.w > 0 && type != Type::Sliced) {
        float spriteAspect = sprite->rect.z / sprite->rect.w;
        float w = r.width, h = r.height;
        if (w / std::max(h, 1e-6f) > spriteAspect)
            w = h * spriteAspect;
        else
            h = w / spriteAspect;
        // Keep the pivot where it is within the rectangle.
        glm::vec2 pivot = rectTransform().pivot;
        // A 50 x 50 sprite in a 200 x 100 rectangle becomes 100 x 100. With pivot x 0.5 it leaves
        // 50 free on both sides; with pivot x 0 it sits against the left edge.
        float cx = r.x + r.width * pivot.x, cy = r.y + r.height * pivot.y;
        box = {cx - w * pivot.x, cy - h * pivot.y, cx + w * (1 - pivot.x), cy + h * (1 - pivot.y)};
    }
    switch (type) {
        case Type::Simple:
            Simple(mesh, box, uv);
            break;
        case Type::Sliced:
            Sliced(mesh, box, uv);
            break;
        case Type::Filled:
            if (fillMethod == FillMethod::Radial360)
                FilledRadial(mesh, box, uv);
            else
                FilledLinear(mesh, box, uv);
            break;
    }
}

void Image::Simple(UIMesh& mesh, glm::vec4 box, glm::vec4 uv) const {
    mesh.AddQuad(sprite ? sprite->texture : nullptr, {box.x, box.y}, {box.z, box.w}, uv);
}

void Image::Sliced(UIMesh& mesh, glm::vec4 box, glm::vec4 uv) const {
    glm::vec4 border = sprite ? sprite->border : glm::vec4(0.0f);  // left, bottom, right, top
    if (border == glm::vec4(0.0f) || !sprite || !sprite->texture) {
        Simple(mesh, box, uv);
        return;
    }
    // Shrink the border evenly when the rectangle is smaller than the two borders together.
    float w = box.z - box.x, h = box.w - box.y;
    glm::vec4 b = border;
    // Borders of 30 and 10 in a width of 20 become 15 and 5, keeping their ratio and meeting
    // without overlap.
    if (b.x + b.z > w && b.x + b.z > 0) b.x = b.x * w / (b.x + b.z), b.z = w - b.x;
    if (b.y + b.w > h && b.y + b.w > 0) b.y = b.y * h / (b.y + b.w), b.w = h - b.y;
    float tw = static_cast<float>(sprite->texture->width()),
          th = static_cast<float>(sprite->texture->height());
    float xs[4] = {box.x, box.x + b.x, box.z - b.z, box.z};
    float ys[4] = {box.y, box.y + b.y, box.w - b.w, box.w};
    // Uses the unshrunk border, so a narrowed frame shows its whole corner art scaled down.
    // Dividing by the texture's size turns border pixels into texture fractions.
    float us[4] = {uv.x, uv.x + border.x / tw, uv.z - border.z / tw, uv.z};
    float vs[4] = {uv.y, uv.y + border.y / th, uv.w - border.w / th, uv.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Drops cells without area, such as the middle column when the borders meet or a side
            // whose border is 0.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad(sprite->texture, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]},
                         {us[i], vs[j], us[i + 1], vs[j + 1]});
        }
}

void Image::FilledLinear(UIMesh& mesh, glm::vec4 box, glm::vec4 uv) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    bool fromFar = fillOrigin == 1;  // right, or top
    // For a horizontal fill of 0.25 from the right, t0 becomes (0.75, 0) and t1 stays (1, 1): the
    // last quarter of both box and texture.
    glm::vec2 t0{0.0f}, t1{1.0f};
    if (fromFar)
        t0[axis] = 1.0f - amount;
    else
        t1[axis] = amount;
    glm::vec4 part{Lerp2(box, t0), Lerp2(box, t1)};
    glm::vec4 partUv{Lerp2(uv, t0), Lerp2(uv, t1)};
    mesh.AddQuad(sprite ? sprite->texture : nullptr, {part.x, part.y}, {part.z, part.w}, partUv);
}

void Image::FilledRadial(UIMesh& mesh, glm::vec4 box, glm::vec4 uv) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Work in a square from -1 to 1; an angle maps to the point where its ray leaves the square.
    auto onSquare = [](float radians) {
        glm::vec2 d{std::cos(radians), std::sin(radians)};
        // Dividing by the larger component puts the point on the square's edge; 45 degrees gives
        // the corner (1, 1).
        float m = std::max(std::abs(d.x), std::abs(d.y));
        return d / m;
    };
    const float pi = 3.14159265358979f;
    float startAngles[4] = {-pi / 2, 0.0f, pi / 2, pi};  // bottom, right, top, left
    float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise with y up, so a clockwise sweep is negative.
    float sweep = amount * 2.0f * pi * (fillClockwise ? -1.0f : 1.0f);
    std::vector<glm::vec2> square{{0.0f, 0.0f}, onSquare(start)};
    // Corners sit at 45 degrees plus multiples of 90; add each one the sweep passes.
    float quarter = pi / 2;
    float step = fillClockwise ? -1.0f : 1.0f;
    // Picks the nearest corner at or beyond the start in the sweep's direction. From the bottom
    // going clockwise, (start - pi / 4) / quarter is -1.5, so k is -2 and the corner is -135
    // degrees, the lower left.
    float k = fillClockwise ? std::floor((start - pi / 4) / quarter) : std::ceil((start - pi / 4) / quarter);
    // A full turn passes four corners and the fifth round ends the loop. Half a turn clockwise
    // from the bottom adds the lower left and upper left corners, then stops.
    for (int guard = 0; guard < 5; ++guard, k += step) {
        float corner = pi / 4 + k * quarter;
        float travelled = (corner - start) * step;
        // The tolerances keep a corner that coincides with the start or end of the sweep from
        // being added twice.
        if (travelled <= 1e-5f) continue;
        if (travelled >= std::abs(sweep) - 1e-5f) break;
        square.push_back(onSquare(corner));
    }
    square.push_back(onSquare(start + sweep));
    std::vector<glm::vec2> points, uvs;
    for (glm::vec2 s : square) {
        // Shifts the square from -1..1 to 0..1 for Lerp2. In an oblong box the angles stretch with
        // it, so the 45 degree rays still reach its corners.
        glm::vec2 t = s * 0.5f + 0.5f;
        points.push_back(Lerp2(box, t));
        uvs.push_back(Lerp2(uv, t));
    }
    mesh.AddFan(sprite ? sprite->texture : nullptr, points, uvs);
}

}  // namespace engine
