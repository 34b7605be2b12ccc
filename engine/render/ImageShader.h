#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class FieldContext;

// A full-screen shader for image effects: numbered passes, each the body of a GLSL 3.30 fragment
// shader. Every pass is compiled with this before it:
//   in vec2 uv;                        // 0..1 across the destination
//   uniform sampler2D _MainTex;        // the source image of the blit
//   uniform vec4 _MainTex_TexelSize;   // 1/width, 1/height, width, height of the source
//   out vec4 fragColor;
// A pass declares the further uniforms it reads, named like material properties ("_LightColor" as
// vec4, "_LightRadius" as float, "_MaskTex" as sampler2D); Graphics::Blit feeds them from a material.
// The null renderer compiles nothing.
//
// Document form ("Shaders/<name>.txt"): the passes in order, each starting at a line "#pass <label>".
class ImageShader {
public:
    ImageShader(std::string name, std::vector<std::string> passes);

    const std::string& name() const { return name_; }
    int passCount() const { return static_cast<int>(passes_.size()); }
    // The body of pass `pass`; empty for a pass out of range.
    const std::string& pass(int pass) const;
    // Different for every shader made, so renderers can cache compiled programs by it.
    uint64_t id() const { return id_; }

    // nullptr and `error` when the text has no "#pass" line.
    static std::shared_ptr<ImageShader> FromText(const std::string& name, const std::string& text,
                                                 std::string& error);
    // Through the resource folders, cached; nullptr (and "<path>丢失") when absent.
    static std::shared_ptr<ImageShader> Load(const std::string& resourcePath);
    // A component field naming a shader by its resource path; a shader that cannot be loaded is an
    // error of that field. False when the field is absent or bad.
    static bool ReadField(FieldContext& ctx, const nlohmann::json& fields, const std::string& key,
                          std::shared_ptr<ImageShader>& out);

private:
    std::string name_;
    std::vector<std::string> passes_;
    uint64_t id_;
};

}  // namespace engine
