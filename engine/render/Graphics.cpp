/*
 * Lends render textures from a process-wide pool, matched by exact size and depth buffer, so that
 * repeated requests reuse them.
 */
#include "Graphics.h"

#include <algorithm>
#include <vector>

#include "RenderTexture.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr int64_t kDropAfterFrames = 120;

struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
    int64_t lastUsed = 0;
};
std::vector<Pooled>& Pool() {
    static std::vector<Pooled> pool;
    return pool;
}
}  // namespace

std::shared_ptr<RenderTexture> Graphics::GetTemporary(int width, int height, bool depthBuffer) {
    width = std::max(1, width);
    height = std::max(1, height);
    auto& pool = Pool();
    int64_t frame = Time::frameCount();
    // Idle textures are dropped only here, when another one is asked for. One last used at frame
    // 100 is kept at frame 220, as 120 is not more than the limit, and goes at 221.
    std::erase_if(pool,
                  [frame](const Pooled& p) { return !p.inUse && frame - p.lastUsed > kDropAfterFrames; });
    for (auto& p : pool)
        if (!p.inUse && p.texture->width() == width && p.texture->height() == height &&
            p.texture->hasDepthBuffer() == depthBuffer) {
            p.inUse = true;
            p.lastUsed = frame;
            return p.texture;
        }
    auto texture = std::make_shared<RenderTexture>(width, height, depthBuffer);
    pool.push_back({texture, true, frame});
    return texture;
}

void Graphics::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (auto& p : Pool())
        if (p.texture == texture) {
            // The entry stays in the pool, and its idle time counts from this release. A texture
            // that did not come from the pool matches nothing.
            p.inUse = false;
            p.lastUsed = Time::frameCount();
        }
}

int Graphics::temporariesInUse() {
    return static_cast<int>(
        std::count_if(Pool().begin(), Pool().end(), [](const Pooled& p) { return p.inUse; }));
}

}  // namespace engine
