/*
 * Looks up a picture by name, first among the drawn shapes and then among the icons, and scales
 * its object to the wanted size.
 */
#include "FlySprite.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ShapeSprites.h"
#include "game/ui/UIIcons.h"

void FlySprite::Awake() {
    auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<engine::SpriteRenderer>();
    auto sprite = engine::ShapeSprites::Get(shape);
    if (!sprite) sprite = UIIcons::Get(shape);
    if (!sprite) return;
    renderer->sprite = sprite;
    // A picture of 100 by 50 pixels at 100 per unit is 1 by 0.5 units, so a size of (2, 2) gives a
    // scale of (2, 4).
    glm::vec2 natural = glm::vec2(sprite->rect.z, sprite->rect.w) / sprite->pixelsPerUnit;
    transform().localScale = {size.x / natural.x, size.y / natural.y, 1.0f};
}

void FlySprite::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadString(f, "shape", shape);
    ctx.ReadVec2(f, "size", size);
    if (!engine::ShapeSprites::Get(shape) && !UIIcons::Get(shape))
        ctx.Fail("shape", "no drawn shape or icon \"" + shape + "\"");
}
