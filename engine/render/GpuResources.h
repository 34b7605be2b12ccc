#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Bookkeeping of GPU objects across GL contexts. Textures, meshes and render textures remember the
// context their GPU copy was made in; a copy from an older context is stale and is made again. When a
// CPU object dies its GPU objects are queued here and deleted by the renderer at the next frame.
class GpuResources {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };
    struct Pending {
        Kind kind;
        unsigned handle;
    };

    // The live context's id; 0 when no GL context exists.
    static uint64_t context();
    // A new context was made current (ids never repeat).
    static uint64_t BeginContext();
    // The context is gone, and every GPU object with it.
    static void EndContext();

    // Queues a GPU object of `ownerContext` for deletion; ignored for other contexts.
    static void Release(Kind kind, unsigned handle, uint64_t ownerContext);
    static std::vector<Pending> TakePending();
};

}  // namespace engine
