/*
 * Tests materials as renderers share them, as holders of named properties, and as read from JSON.
 * The central rule is copy on access: asking a renderer for its own material gives it a private
 * copy, while the shared one stays common to the renderers that use it. The reading test checks a
 * complete document first, then a row of faulty ones whose messages must name the document and the
 * faulty part.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {
class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override { FrameLoop::Reset(); }
};

TEST_F(MaterialTest, MaterialGivesARendererItsOwnCopyOnceAndSharedMaterialStaysShared) {
    auto shared = std::make_shared<Material>(ShaderKind::Lit, "Fur");
    shared->SetColor({1, 1, 1, 1});
    auto* a = MeshRenderer::AddTo(GameObject::Create("a"), Mesh::Box(), glm::vec4(1));
    auto* b = MeshRenderer::AddTo(GameObject::Create("b"), Mesh::Box(), glm::vec4(1));
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call makes the copy and puts it in the renderer's slot, which is why
    // sharedMaterial() on this renderer no longer gives the original below.
    Material* own = a->material();
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(a->material(), own) << "the second access gives the same copy";
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), glm::vec4(1, 1, 1, 1))
        << "tinting one object leaves the shared material alone";
    EXPECT_EQ(own->name, "Fur (Instance)");

    // a new shared material replaces the copy; the next access copies that one
    a->SetSharedMaterial(shared);
    Material* second = a->material();
    EXPECT_NE(second, shared.get());
    // White, although the earlier copy was red: the new copy is taken from the shared material and
    // inherits nothing from the old one.
    EXPECT_EQ(second->color(), glm::vec4(1, 1, 1, 1));

    // changing the shared material shows on every renderer still using it
    shared->SetFloat("_Alpha", 0.5f);
    // This renderer was not asked for a copy, so it still holds the shared object and sees its
    // alpha change at once.
    EXPECT_TRUE(b->sharedMaterial()->isTransparent());
}

TEST_F(MaterialTest, PropertiesAndTheColourTheShadersDraw) {
    Material m(ShaderKind::Lit);
    EXPECT_EQ(m.color(), glm::vec4(1.0f)) << "white by default";
    EXPECT_FALSE(m.HasProperty("_Alpha"));
    // For a property that was not set, the caller's fallback comes back.
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha", 1.0f), 1.0f);
    m.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    m.SetFloat("_ColorInt", 0.1f);  // the shore dims this way
    m.SetFloat("_Alpha", 0.25f);
    // The drawn colour combines three settings: 0.5 * 0.1 = 0.05 for red, and 1.0 * 0.25 = 0.25
    // for alpha.
    glm::vec4 c = m.drawColor();
    EXPECT_NEAR(c.x, 0.05f, 1e-6f);
    EXPECT_NEAR(c.w, 0.25f, 1e-6f);
    // Blending does not follow from the shader kind alone: the Lit material counts as transparent
    // once its alpha is below one.
    EXPECT_TRUE(m.isTransparent()) << "a faded lit material blends";
    m.SetInt("_RinbowSwitch", 1);
    EXPECT_EQ(m.GetInt("_RinbowSwitch"), 1);
    m.SetMainTextureOffset({0.325f, 0.525f});
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.325f, 0.525f));
    // Setting the offset leaves the scale at its default of one.
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.0f));
    EXPECT_TRUE(Material(ShaderKind::UnlitTransparent).isTransparent());
    EXPECT_FALSE(Material(ShaderKind::Unlit).isTransparent());
}

TEST_F(MaterialTest, DocumentsReadEveryPartAndNameWhatIsWrong) {
    std::string error;
    auto m = Material::FromJson(
        R"({"shader": "unlit-transparent", "renderQueue": 2, "colors": {"_BaseColor": [1, 0.5, 0]},
            "floats": {"_Alpha": 0.5}, "ints": {"_RinbowSwitch": 1}, "offsets": {"_MainTex": [0.5, 0]},
            "scales": {"_MainTex": [2, 2]}})",
        "CatMat/orange", error);
    ASSERT_TRUE(m) << error;
    // The name is the last part of the path given to FromJson.
    EXPECT_EQ(m->name, "orange");
    EXPECT_EQ(m->shader, ShaderKind::UnlitTransparent);
    EXPECT_EQ(m->renderQueue, 2);
    // The document lists three components, and the missing alpha becomes 1.
    EXPECT_EQ(m->color(), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(m->GetInt("_RinbowSwitch"), 1);
    EXPECT_EQ(m->mainTextureOffset(), glm::vec2(0.5f, 0));
    EXPECT_EQ(m->GetTextureScale("_MainTex"), glm::vec2(2, 2));

    // Each pair holds a faulty document and a piece of text its message must contain. Entries are
    // named as group and key, such as floats._Alpha. The fraction 0.5 under ints is refused, not
    // rounded, and a colour with two components is refused although three are enough.
    const std::pair<const char*, const char*> bad[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"shader\": \"glossy\"}", "shader must be"},
        {"{\"colors\": {\"_BaseColor\": [1, 0]}}", "colors._BaseColor"},
        {"{\"floats\": {\"_Alpha\": \"half\"}}", "floats._Alpha"},
        {"{\"ints\": {\"_RinbowSwitch\": 0.5}}", "ints._RinbowSwitch"},
        {"{\"textures\": {\"_MainTex\": 3}}", "textures._MainTex"},
        {"{\"colors\": [1, 1, 1]}", "colors must be an object"},
    };
    for (const auto& [text, expected] : bad) {
        // Cleared for each case, so that a message left by the one before cannot satisfy the
        // checks.
        error.clear();
        EXPECT_FALSE(Material::FromJson(text, "CatMat/broken", error)) << text;
        EXPECT_NE(error.find("CatMat/broken"), std::string::npos) << error;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

}  // namespace
