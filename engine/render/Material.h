#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Texture.h"

namespace engine {

// How a material is drawn: lit by the scene's light, flat colour, or flat colour blended over what
// is behind it (drawn after the opaque objects, back to front).
enum class ShaderKind { Lit, Unlit, UnlitTransparent };

// Named drawing properties. The shaders read "_BaseColor" (colour, white), "_MainTex" (texture, white;
// with its offset and scale), "_Alpha" (float multiplying the colour's alpha, 1) and "_ColorInt"
// (float multiplying the colour's brightness, 1). Other names are kept for game code to read back.
// A material whose alpha falls below 1 is drawn as transparent whatever its shader.
class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});

    std::string name;
    ShaderKind shader;
    // Drawn after others of the same pass when higher (transparent objects of equal depth, outlines).
    int renderQueue = 0;

    // A separate material with the same properties (textures are shared).
    std::shared_ptr<Material> Clone() const;

    // A material document "<resourcePath>.json" (see Material::FromJson); logs "<path>丢失" when absent.
    static std::shared_ptr<Material> Load(const std::string& resourcePath);
    // {"shader": "lit" | "unlit" | "unlit-transparent", "colors": {"_BaseColor": [r, g, b, a]},
    //  "floats": {"_Alpha": 1}, "ints": {"_RinbowSwitch": 0}, "textures": {"_MainTex": "CatTexture/nest"},
    //  "offsets": {"_MainTex": [0, 0]}, "scales": {"_MainTex": [1, 1]}}, every part optional. Colours
    // have 3 or 4 numbers in 0..1. nullptr and `error` naming the document and the field when malformed.
    static std::shared_ptr<Material> FromJson(const std::string& text, const std::string& documentName,
                                              std::string& error);

    bool HasProperty(std::string_view property) const;

    void SetFloat(const std::string& property, float value) { Set(floats_, property, value); }
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetInt(const std::string& property, int value) { Set(ints_, property, value); }
    int GetInt(std::string_view property, int fallback = 0) const;
    void SetColor(const std::string& property, const glm::vec4& value) { Set(colors_, property, value); }
    glm::vec4 GetColor(std::string_view property, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(const std::string& property, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(const std::string& property, const glm::vec2& scale);
    glm::vec2 GetTextureScale(std::string_view property) const;

    // Four-number properties other than colours ("_offsets", "_ViewPortLightPos"); they share the colours'
    // table, as a shader sees both as vec4.
    void SetVector(const std::string& property, const glm::vec4& value) { SetColor(property, value); }
    glm::vec4 GetVector(std::string_view property) const { return GetColor(property); }

    // Every property by name, for a renderer feeding a shader's uniforms.
    const std::map<std::string, float, std::less<>>& floatProperties() const { return floats_; }
    const std::map<std::string, int, std::less<>>& intProperties() const { return ints_; }
    const std::map<std::string, glm::vec4, std::less<>>& colorProperties() const { return colors_; }
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textureProperties() const;

    // "_BaseColor" and "_MainTex".
    glm::vec4 color() const { return GetColor("_BaseColor", glm::vec4(1.0f)); }
    void SetColor(const glm::vec4& value) { SetColor("_BaseColor", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset("_MainTex", offset); }

    // The colour the shaders draw with: "_BaseColor" with "_Alpha" and "_ColorInt" applied.
    glm::vec4 drawColor() const;
    bool isTransparent() const;

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    // std::less<> finds by string_view without making a string
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    TextureSlot& Slot(const std::string& property);
    template <class Map, class Value>
    static void Set(Map& map, const std::string& property, const Value& value) {
        auto it = map.find(property);
        if (it != map.end())
            it->second = value;
        else
            map.emplace(property, value);
    }
};

}  // namespace engine
