/*
 * Puts a named picture on a group of renderers, loading each on first use and keeping it by its
 * index in the list. An index past the end gives a null texture, which Apply still hands to the
 * materials.
 */
#include "DecorateMaterial.h"

#include "engine/assets/FieldContext.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/foundation/AssetManager.h"
#include "game/ui/DecorateArt.h"

std::shared_ptr<engine::Texture> DecorateMaterial::TextureAt(size_t index) {
    if (index >= textures.size()) return nullptr;
    auto it = loaded_.find(index);
    if (it != loaded_.end()) return it->second;
    auto texture = AssetManager::Load<engine::Texture>(DecorateArt::kTextureFolder, textures[index]);
    // A null result is stored too, so a picture that failed to load is not looked for again.
    loaded_[index] = texture;
    return texture;
}

void DecorateMaterial::Apply(size_t index, const std::string& property) {
    auto texture = TextureAt(index);
    for (engine::MeshRenderer* r : renderers) {
        if (!r) continue;
        engine::Material* m = r->material();
        if (!m) continue;
        m->SetTexture(property, texture);
        m->SetTextureScale(property, tiling);
    }
}

void DecorateMaterial::Read(const nlohmann::json& f, engine::FieldContext& ctx,
                            const std::string& texturesKey) {
    ctx.ReadList(f, "renderers", renderers);
    // Names are checked while reading, so a wrong one is reported with its list position before
    // that look is ever chosen.
    if (ctx.ReadList(f, texturesKey, textures))
        for (size_t i = 0; i < textures.size(); ++i)
            if (!DecorateArt::HasTexture(textures[i]))
                ctx.Fail(texturesKey + "[" + std::to_string(i) + "]",
                         std::string("no decoration picture \"") + DecorateArt::kTextureFolder + textures[i] + "\"");
    ctx.ReadVec2(f, "tiling", tiling);
}
