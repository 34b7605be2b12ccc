/*
 * Draws the camera's image through the mask shader into a reduced texture kept across frames, then
 * copies the unmasked image to the destination.
 */
#include "MaskRenderTex.h"

#include <algorithm>

#include "engine/assets/FieldContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageShader.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

void MaskRenderTex::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    // A downSample of zero or less counts as 1, and neither side falls below one pixel: 1920 x
    // 1080 at 2 gives 960 x 540.
    int step = std::max(1, downSample);
    int w = std::max(1, source.width() / step), h = std::max(1, source.height() / step);
    // A size change replaces the texture object, so readers must fetch bufferMask anew rather than
    // keep an old pointer.
    if (!bufferMask || bufferMask->width() != w || bufferMask->height() != h) {
        bufferMask = std::make_shared<engine::RenderTexture>(w, h, false);
        bufferMask->texture()->filterLinear = true;
    }
    if (!material_)
        material_ = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, "MaskRenderTex");
    engine::Graphics::Blit(source, bufferMask.get(), maskShader.get(), material_.get(), 0);
    engine::Graphics::Blit(source, destination);
}

void MaskRenderTex::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "downSample", downSample);
    engine::ImageShader::ReadField(ctx, f, "maskShader", maskShader);
}
