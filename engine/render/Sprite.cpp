/*
 * Makes sprites that span a whole texture and turns a sprite's pixel rectangle into texture
 * coordinates. Load passes the texture it finds to FromTexture, with the resource path as the
 * name.
 */
#include "Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name.empty() && texture ? texture->name : name;
    if (texture) s->rect = {0, 0, texture->width(), texture->height()};
    // Moved last, since the name and rect above still read the argument.
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) {
    auto texture = Texture::Load(resourcePath);
    return texture ? FromTexture(texture, resourcePath) : nullptr;
}

// In a 100 × 200 texture, rect (10, 20, 30, 40) gives u 0.1 to 0.4 and v 0.7 to 0.9.
glm::vec4 Sprite::uvRect() const {
    if (!texture) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // rect is top-left based in pixels; uv v grows upward from the bottom row
    return {rect.x / w, 1.0f - (rect.y + rect.w) / h, (rect.x + rect.z) / w, 1.0f - rect.y / h};
}

}  // namespace engine
