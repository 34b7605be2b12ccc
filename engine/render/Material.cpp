/*
 * Stores a material's floats, ints, colours and texture slots by name, and builds materials from
 * JSON documents. Load fetches the text and hands it to FromJson, which checks the document
 * section by section and fills the material through its ordinary setters. The getters return a
 * fallback for a name that is not set, so a document needs to list only what differs. The first
 * error ends the reading, and a half-filled material is never returned.
 */
#include "Material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

// White is set before a document is read, so it stays unless the "colors" section names
// "_BaseColor" itself.
Material::Material(ShaderKind shader, std::string name) : name(std::move(name)), shader(shader) {
    SetColor("_BaseColor", glm::vec4(1.0f));
}

std::shared_ptr<Material> Material::Clone() const {
    // The property maps are copied, so setting a property on the clone leaves this material alone.
    // The textures are shared pointers, so both draw with the same Texture objects.
    auto m = std::make_shared<Material>(*this);
    return m;
}

bool Material::HasProperty(std::string_view p) const {
    return floats_.find(p) != floats_.end() || ints_.find(p) != ints_.end() ||
           colors_.find(p) != colors_.end() || textures_.find(p) != textures_.end();
}

float Material::GetFloat(std::string_view p, float fallback) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? fallback : it->second;
}

int Material::GetInt(std::string_view p, int fallback) const {
    auto it = ints_.find(p);
    return it == ints_.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(std::string_view p, const glm::vec4& fallback) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? fallback : it->second;
}

// Makes the slot on first use, whichever part is set first. Setting only an offset therefore makes
// HasProperty true while GetTexture still gives nullptr.
Material::TextureSlot& Material::Slot(const std::string& p) {
    auto it = textures_.find(p);
    return it != textures_.end() ? it->second : textures_.emplace(p, TextureSlot{}).first->second;
}

void Material::SetTexture(const std::string& p, std::shared_ptr<Texture> texture) {
    Slot(p).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTextureOffset(const std::string& p, const glm::vec2& offset) {
    Slot(p).offset = offset;
}

glm::vec2 Material::GetTextureOffset(std::string_view p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? glm::vec2(0.0f) : it->second.offset;
}

void Material::SetTextureScale(const std::string& p, const glm::vec2& scale) {
    Slot(p).scale = scale;
}

glm::vec2 Material::GetTextureScale(std::string_view p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? glm::vec2(1.0f) : it->second.scale;
}

glm::vec4 Material::drawColor() const {
    glm::vec4 c = color();
    float brightness = GetFloat("_ColorInt", 1.0f);
    // Brightness scales the colour alone and "_Alpha" the opacity alone: (1, 0.5, 0, 0.8) with
    // "_ColorInt" 2 and "_Alpha" 0.5 gives (2, 1, 0, 0.4). Nothing is clamped here, so colours may
    // exceed 1.
    return {glm::vec3(c) * brightness, c.w * GetFloat("_Alpha", 1.0f)};
}

bool Material::isTransparent() const {
    // Lit and unlit materials count as transparent too once their final alpha drops below 0.999.
    // The small margin lets a product that rounds to just under 1 still pass as opaque.
    return shader == ShaderKind::UnlitTransparent || drawColor().w < 0.999f;
}

std::vector<std::pair<std::string, std::shared_ptr<Texture>>> Material::textureProperties() const {
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> out;
    for (const auto& [name, slot] : textures_) out.emplace_back(name, slot.texture);
    return out;
}

std::shared_ptr<Material> Material::Load(const std::string& resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        Resources::LogMissing(resourcePath);
        return nullptr;
    }
    std::string error;
    auto m = FromJson(*text, resourcePath, error);
    if (!m) Log::Error(error);
    return m;
}

namespace {
using nlohmann::json;

// On false, `out` may hold old numbers or only the first few: [1, "a", 3] leaves just 1 in it.
// Callers must read it only after true.
bool ReadNumbers(const json& v, size_t minCount, size_t maxCount, std::vector<float>& out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    out.clear();
    for (const auto& x : v) {
        if (!x.is_number()) return false;
        out.push_back(x.get<float>());
    }
    return true;
}
}  // namespace

std::shared_ptr<Material> Material::FromJson(const std::string& text, const std::string& doc,
                                             std::string& error) {
    std::string fault;
    auto parsed = ParseJson(text, fault);
    if (!parsed || !parsed->is_object()) {
        error = "material " + doc + ": " + (parsed ? std::string("not a JSON object") : fault);
        return nullptr;
    }
    const json& root = *parsed;
    // Records the error; the callers then give up.
    auto fail = [&](const std::string& what) {
        error = "material " + doc + ": " + what;
        // The constant false lets the section readers below report and give up in a single return
        // statement.
        return false;
    };
    // The material is named after the last part of its path: "Materials/Rock" gives "Rock", and a
    // path without a slash is used whole.
    auto slash = doc.find_last_of('/');
    auto m =
        std::make_shared<Material>(ShaderKind::Lit, slash == std::string::npos ? doc : doc.substr(slash + 1));
    if (root.contains("shader")) {
        const auto& s = root["shader"];
        // A value that is not a string becomes empty text, which matches no kind and so ends in
        // the same error as an unknown name.
        std::string kind = s.is_string() ? s.get<std::string>() : "";
        if (kind == "lit")
            m->shader = ShaderKind::Lit;
        else if (kind == "unlit")
            m->shader = ShaderKind::Unlit;
        else if (kind == "unlit-transparent")
            m->shader = ShaderKind::UnlitTransparent;
        else {
            fail("shader must be \"lit\", \"unlit\" or \"unlit-transparent\"");
            return nullptr;
        }
    }
    if (root.contains("renderQueue")) {
        if (!root["renderQueue"].is_number_integer()) {
            fail("renderQueue must be an integer");
            return nullptr;
        }
        m->renderQueue = root["renderQueue"].get<int>();
    }
    // Runs `read` on each entry of one optional section. An absent section counts as success, and
    // the first entry refused stops the rest.
    auto section = [&](const char* key, auto&& read) -> bool {
        if (!root.contains(key)) return true;
        const auto& obj = root[key];
        if (!obj.is_object()) return fail(std::string(key) + " must be an object of named properties");
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!read(it.key(), it.value())) return false;
        return true;
    };
    // Shared by the colour, offset and scale readers; each copies its numbers into the material
    // before the next one refills it.
    std::vector<float> n;
    // The && chain reads the sections in this order and stops at the first that fails, so `error`
    // tells of that one fault and is not overwritten by a later one.
    bool ok =
        section("colors",
                [&](const std::string& k, const json& v) {
                    if (!ReadNumbers(v, 3, 4, n)) return fail("colors." + k + " must be 3 or 4 numbers");
                    // Three numbers mean full opacity: [1, 0, 0] is stored as (1, 0, 0, 1).
                    m->SetColor(k, {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f});
                    return true;
                }) &&
        section("floats",
                [&](const std::string& k, const json& v) {
                    if (!v.is_number()) return fail("floats." + k + " must be a number");
                    m->SetFloat(k, v.get<float>());
                    return true;
                }) &&
        section("ints",
                [&](const std::string& k, const json& v) {
                    if (!v.is_number_integer()) return fail("ints." + k + " must be an integer");
                    m->SetInt(k, v.get<int>());
                    return true;
                }) &&
        section("textures",
                [&](const std::string& k, const json& v) {
                    if (!v.is_string()) return fail("textures." + k + " must be a resource path");
                    m->SetTexture(
                        k, Texture::Load(v.get<std::string>()));  // a missing picture is logged and left out
                    return true;
                }) &&
        section("offsets",
                [&](const std::string& k, const json& v) {
                    if (!ReadNumbers(v, 2, 2, n)) return fail("offsets." + k + " must be 2 numbers");
                    // Lands in the same slot as the texture of that name, and each setter changes
                    // only its own part, so neither section undoes the other.
                    m->SetTextureOffset(k, {n[0], n[1]});
                    return true;
                }) &&
        section("scales", [&](const std::string& k, const json& v) {
            if (!ReadNumbers(v, 2, 2, n)) return fail("scales." + k + " must be 2 numbers");
            m->SetTextureScale(k, {n[0], n[1]});
            return true;
        });
    if (!ok) return nullptr;
    return m;
}

}  // namespace engine
