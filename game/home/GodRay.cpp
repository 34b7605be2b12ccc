/*
 * Adds light shafts to a camera's image in three shader passes that share one material. The first
 * pass writes the bright areas near the light into buffer0, the second blurs buffer0 back and
 * forth through a temporary target, and the third combines it with the source. The handles are
 * resolved on every call, so a camera or light that goes away simply turns the effect off.
 */
#include "GodRay.h"

#include <algorithm>

#include "MaskRenderTex.h"
#include "engine/assets/FieldContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageShader.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

engine::Material& GodRay::material() {
    if (!material_) material_ = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, "GodRay");
    return *material_;
}

void GodRay::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    using engine::Graphics;
    engine::Camera* target = targetCamera.Get();
    engine::Camera* mask = maskCamera.Get();
    MaskRenderTex* maskTex = mask ? mask->gameObject()->GetComponent<MaskRenderTex>() : nullptr;
    engine::Transform* light = lightTransform.Get();
    // A mask camera whose bufferMask is not there yet also ends here. The plain copy is still
    // needed, because nothing else in this call would write the destination.
    if (!godRayShader || !target || !maskTex || !maskTex->bufferMask || !light) {
        Graphics::Blit(source, destination);
        return;
    }
    engine::Material& m = material();
    // The product is taken per component: angles (50, 30, 0) with lightDir (1, 1, 1) give the
    // world point (0.5, 0.3, 0), which is then projected.
    glm::vec3 lightPos = target->WorldToViewportPoint(light->eulerAngles() * lightDir * 0.01f);
    m.SetTexture("_MaskTex", maskTex->bufferMask->texture());
    m.SetFloat("_ColorThreshold", colorThreshold);
    m.SetVector("_ViewPortLightPos", glm::vec4(lightPos, 0.0f));
    m.SetFloat("_LightRadius", lightRadius);
    m.SetFloat("_PowFactor", lightPowFactor);

    // A downSample of 0 or less counts as 1, which avoids a division by zero; 2 turns 1920×1080
    // into 960×540. Tiny sources keep at least one pixel.
    int step = std::max(1, downSample);
    int w = std::max(1, source.width() / step), h = std::max(1, source.height() / step);
    buffer0 = Graphics::GetTemporary(w, h);
    Graphics::Blit(source, buffer0.get(), godRayShader.get(), &m, 0);

    // Based on the source width, not the reduced one, so downSample does not change the offsets.
    float texel = samplerScale / static_cast<float>(source.width());
    for (int i = 0; i < blurIteration; ++i) {
        auto temp = Graphics::GetTemporary(w, h);
        // Offsets grow with each blit: a texel of 0.001 gives 0.001 and 0.002, then 0.003 and
        // 0.004.
        float out = texel * static_cast<float>(2 * i + 1), back = texel * static_cast<float>(2 * i + 2);
        m.SetVector("_offsets", glm::vec4(out, out, 0.0f, 0.0f));
        Graphics::Blit(*buffer0, temp.get(), godRayShader.get(), &m, 1);
        m.SetVector("_offsets", glm::vec4(back, back, 0.0f, 0.0f));
        // Blurring back into buffer0 means the result is there after any number of iterations,
        // even none.
        Graphics::Blit(*temp, buffer0.get(), godRayShader.get(), &m, 1);
        Graphics::ReleaseTemporary(temp);
    }

    m.SetTexture("_BlurTex", buffer0->texture());
    m.SetColor("_LightColor", lightColor);
    m.SetFloat("_LightFactor", lightFactor);
    // Reads the untouched source, so the picture itself keeps its full resolution.
    Graphics::Blit(source, destination, godRayShader.get(), &m, 2);
    Graphics::ReleaseTemporary(buffer0);
    buffer0.reset();
}

void GodRay::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "maskCamera", maskCamera);
    engine::ImageShader::ReadField(ctx, f, "godRayShader", godRayShader);
    ctx.ReadFloat(f, "colorThreshold", colorThreshold);
    ctx.ReadColor(f, "lightColor", lightColor);
    ctx.ReadFloat(f, "lightFactor", lightFactor);
    ctx.ReadFloat(f, "samplerScale", samplerScale);
    ctx.ReadInt(f, "blurIteration", blurIteration);
    ctx.ReadInt(f, "downSample", downSample);
    ctx.ReadRef(f, "lightTransform", lightTransform);
    ctx.ReadFloat(f, "lightRadius", lightRadius);
    ctx.ReadFloat(f, "lightPowFactor", lightPowFactor);
    ctx.ReadRef(f, "targetCamera", targetCamera);
    ctx.ReadVec3(f, "lightDir", lightDir);
}
