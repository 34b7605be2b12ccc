/*
 * Makes sprites from textures, files or painters, and delays the costly picture work until it is
 * needed. A waiting sprite has `paint` set and `texture` empty; painting fills the one and clears
 * the other. PaintedTexture does this for a single sprite, PaintWaiting for a batch across
 * threads.
 */
#include "Sprite.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const std::string& name) {
    auto s = std::make_shared<Sprite>();
    // The name and size are read before the texture is moved away below.
    s->name = name.empty() && texture ? texture->name : name;
    if (texture) s->rect = {0, 0, texture->width(), texture->height()};
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::Deferred(const std::string& name, int width, int height,
                                         std::function<std::shared_ptr<Texture>()> paint) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->rect = {0, 0, width, height};
    s->paint = std::move(paint);
    return s;
}

std::shared_ptr<Sprite> Sprite::FromFileWhenDrawn(const std::string& path, const std::string& name) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(path.c_str(), &width, &height, &channels)) {
        Log::Error("cannot read the picture " + path + ": " +
                   (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        return nullptr;
    }
    return Deferred(name, width, height, [path] {
        auto texture = Texture::LoadFromFile(path);  // logs when it cannot
        // The sprite was already handed out, so a file that fails to load now shows white rather
        // than nothing.
        return texture ? texture : Texture::White();
    });
}

const std::shared_ptr<Texture>& Sprite::PaintedTexture() {
    if (!texture && paint) {
        texture = paint();
        // Cleared even when the painter returned null, so it runs once; this also frees what it
        // captured.
        paint = nullptr;
    }
    return texture;
}

void Sprite::PaintWaiting(const std::vector<Sprite*>& sprites) {
    std::vector<Sprite*> waiting;
    // A sprite listed twice is taken once; otherwise two threads could run the same painter.
    for (Sprite* s : sprites)
        if (s && !s->texture && s->paint && std::find(waiting.begin(), waiting.end(), s) == waiting.end())
            waiting.push_back(s);
    if (waiting.size() < 2) {
        for (Sprite* s : waiting) s->PaintedTexture();
        return;
    }
    std::vector<std::shared_ptr<Texture>> painted(waiting.size());
    std::atomic<size_t> next{0};
    auto paintSome = [&] {
        // Each thread claims the next index atomically and writes only that element, so `painted`
        // needs no lock.
        for (size_t i; (i = next++) < waiting.size();) painted[i] = waiting[i]->paint();
    };
    // hardware_concurrency() may return 0, hence the 1. With 8 hardware threads and 3 pictures,
    // min(7, 2) gives 2 helpers, and the calling thread is the third painter.
    unsigned helpers = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()) - 1,
                                          static_cast<unsigned>(waiting.size()) - 1);
    helpers = std::min(helpers, 7u);
    std::vector<std::future<void>> running;
    for (unsigned i = 0; i < helpers; ++i) running.push_back(std::async(std::launch::async, paintSome));
    paintSome();
    // A throw leaves before the loop below, so every sprite in the batch keeps its painter and
    // still waits.
    for (auto& r : running) r.get();  // a painter that threw throws here
    for (size_t i = 0; i < waiting.size(); ++i) {
        waiting[i]->texture = std::move(painted[i]);
        waiting[i]->paint = nullptr;
    }
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) {
    auto texture = Texture::Load(resourcePath);
    return texture ? FromTexture(texture, resourcePath) : nullptr;
}

glm::vec4 Sprite::uvRect() const {
    if (!texture) return {0, 0, 1, 1};
    // For a 100 × 200 texture and rect {10, 20, 30, 40}, u runs from 0.1 to 0.4 and v from 1 -
    // 60/200 = 0.7 to 1 - 20/200 = 0.9.
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // rect is top-left based in pixels; uv v grows upward from the bottom row
    return {rect.x / w, 1.0f - (rect.y + rect.w) / h, (rect.x + rect.z) / w, 1.0f - rect.y / h};
}

}  // namespace engine
