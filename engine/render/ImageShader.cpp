/*
 * Splits a text document into numbered shader passes and loads such documents as resources.
 * ReadField goes through Load, which registers its loader the first time it runs; the loader reads
 * the text, has FromText split it and passes the result to RenderSystem to be prepared.
 */
#include "ImageShader.h"

#include <atomic>
#include <sstream>

#include "engine/assets/FieldContext.h"
#include "engine/assets/ResourceLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "RenderSystem.h"

namespace engine {
namespace {
// Counts from 1, so no shader has id 0; atomic, so shaders made on different threads still get
// different ids.
std::atomic<uint64_t> nextId{1};
// pass() returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoPass;
}  // namespace

ImageShader::ImageShader(std::string name, std::vector<std::string> passes)
    : name_(std::move(name)), passes_(std::move(passes)), id_(nextId++) {}

const std::string& ImageShader::pass(int pass) const {
    if (pass < 0 || pass >= passCount()) return kNoPass;
    return passes_[static_cast<size_t>(pass)];
}

std::shared_ptr<ImageShader> ImageShader::FromText(const std::string& name, const std::string& text,
                                                   std::string& error) {
    std::vector<std::string> passes;
    std::istringstream in(text);
    std::string line;
    bool inPass = false;
    while (std::getline(in, line)) {
        // The marker must stand at the very start of the line, and its label is not kept. Lines
        // before the first marker are dropped: "note", "#pass a", "x", "#pass b" give two passes,
        // "x" with its line break and an empty one.
        if (line.rfind("#pass", 0) == 0) {
            passes.emplace_back();
            inPass = true;
            continue;
        }
        if (inPass) passes.back() += line + "\n";
    }
    if (passes.empty()) {
        error = "shader " + name + " has no \"#pass\" line";
        return nullptr;
    }
    return std::make_shared<ImageShader>(name, std::move(passes));
}

std::shared_ptr<ImageShader> ImageShader::Load(const std::string& resourcePath) {
    if (!ResourceLoaders::Has<ImageShader>()) {
        ResourceLoaders::Register<ImageShader>([](const std::string& p) -> std::shared_ptr<ImageShader> {
            auto text = Resources::LoadText(p);
            if (!text) return nullptr;
            std::string error;
            auto shader = FromText(p, *text, error);
            if (!shader) Log::Error(error);
            RenderSystem::PrepareImageShader(shader);
            return shader;
        });
    }
    return ResourceLoaders::Load<ImageShader>(resourcePath);
}

bool ImageShader::ReadField(FieldContext& ctx, const nlohmann::json& fields, const std::string& key,
                            std::shared_ptr<ImageShader>& out) {
    std::string path;
    if (!ctx.ReadString(fields, key, path)) return false;
    auto shader = Load(path);
    if (!shader) {
        ctx.Fail(key, "no shader " + path);
        return false;
    }
    out = std::move(shader);
    return true;
}

}  // namespace engine
