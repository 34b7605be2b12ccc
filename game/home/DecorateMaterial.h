#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {
class FieldContext;
class MeshRenderer;
class Texture;
}  // namespace engine

// The material of a decoratable thing: every listed renderer gets the chosen texture on its own
// material (so each keeps its colour, which tints the picture). Textures are named (folder
// "DecoratreTexture/") and loaded when first shown.
struct DecorateMaterial {
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<std::string> textures;
    glm::vec2 tiling{1.0f, 1.0f};

    // Texture `index` (a property other than "_MainTex" when named) on every renderer.
    void Apply(size_t index, const std::string& property = "_MainTex");
    std::shared_ptr<engine::Texture> TextureAt(size_t index);

    // "renderers", "<texturesKey>" and "tiling" from a component's fields.
    void Read(const nlohmann::json& f, engine::FieldContext& ctx, const std::string& texturesKey);

private:
    std::map<size_t, std::shared_ptr<engine::Texture>> loaded_;
};
