#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GLContext.h"
#include "RenderDevice.h"
#include "Texture.h"

namespace engine {

class ImageShader;
class Mesh;
struct DrawItem;

// What the game asks of a device still starting on a thread of its own (CreateForAnotherThread).
class DeviceStartRequests {
public:
    // An image shader the game is going to draw with: its passes are compiled while the device starts.
    void Prepare(std::shared_ptr<const ImageShader> shader);
    // The game waits for the device: the starting thread stops what it does at the next step.
    void Want();
    const std::atomic<bool>& wanted() const { return wanted_; }
    // On the starting thread: the next shader to prepare, waited for; nullptr once the device is wanted.
    std::shared_ptr<const ImageShader> Next();
    // How many shaders wait for the starting thread to take them.
    size_t waiting();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<const ImageShader>> shaders_;
    std::atomic<bool> wanted_{false};
};

// Draws frames with OpenGL 3.3 core into an offscreen framebuffer the size of the screen; a window
// context then gets a copy of it. One small program per kind of drawing (lit and unlit meshes, the
// interface), each compiled the first time it is drawn with.
class GLDevice : public RenderDevice {
public:
    // Takes a current context; nullptr and `error` when GL cannot be set up.
    static std::unique_ptr<GLDevice> Create(std::unique_ptr<GLContext> context, std::string& error);
    // Sets up GL on a thread of its own and releases the context there, for TakeOver on the thread that
    // draws (which must not draw before). An offscreen context only. Until the device is wanted, the
    // driver is also made ready for the drawing a frame usually does (see WarmUp) and for the image
    // shaders `requests` names; it returns once the device is wanted.
    static std::unique_ptr<GLDevice> CreateForAnotherThread(std::unique_ptr<GLContext> context,
                                                            DeviceStartRequests& requests, std::string& error);
    // Makes the context current on this thread; false and `error` when it cannot.
    bool TakeOver(std::string& error);
    ~GLDevice() override;

    bool drawsPixels() const override { return true; }
    std::string name() const override { return name_; }
    void BeginFrame(int& screenWidth, int& screenHeight) override;
    void ClearScreen() override;
    void BeginCamera(const Camera& camera) override;
    void DrawQueue(const RenderQueue& queue, const glm::mat4& viewProjection,
                   const FrameLighting& lighting) override;
    void Blit(const RenderTexture& source, RenderTexture* destination, const glm::vec4& pixelRect,
              const ImageShader* shader, const Material* properties, int pass) override;
    void DrawInterface(const std::vector<UIDrawCall>& calls, int screenWidth, int screenHeight) override;
    void EndFrame() override;
    void Finish() override;
    std::shared_ptr<Texture> ReadScreen() override;
    std::shared_ptr<Texture> ReadRenderTexture(const RenderTexture& target) override;
    SDL_Window* window() const override { return context_->window(); }

private:
    explicit GLDevice(std::unique_ptr<GLContext> context) : context_(std::move(context)) {}
    bool Setup(std::string& error);
    void WarmUp(const std::atomic<bool>& wanted);
    // Compiles the passes of an image shader and draws with each once, as Blit draws (see WarmUp).
    void PrepareImageShader(const ImageShader& shader);
    void DeletePending();
    void EnsureScreenTarget(int width, int height);
    // The GL objects of a render texture: a colour texture, its framebuffer, a depth buffer or 0.
    struct TargetObjects {
        unsigned texture = 0, framebuffer = 0, depth = 0;
    };
    // Made bound as the framebuffer.
    TargetObjects MakeTarget(int width, int height, bool depth);
    static void DeleteTarget(const TargetObjects& made);
    // The screen target and the render textures a frame is likely to draw into, made and cleared while
    // the game starts: the software driver clears megabytes when it makes one.
    void MakeTargetsAhead(const std::atomic<bool>& wanted);
    void BindTarget(RenderTexture* target);
    void UploadMesh(const Mesh& mesh);
    void BindTexture(Texture* texture, bool repeat);
    void DrawItemNow(const DrawItem& item);
    // After every few draws, the draws so far go to the driver. The software driver draws a batch on
    // its threads while the next is queued (otherwise it starts only when the frame's image is read),
    // and the memory it keeps for each draw's state is used again by the next batch.
    void FlushEveryFewDraws();
    // The program of an image shader's pass (the copy program for none); 0 when it does not compile.
    unsigned BlitProgram(const ImageShader* shader, int pass);

    struct Uniforms {
        int modelViewProjection, viewProjection, normalMatrix, inflate, texST, color, lightDir, lightColor,
            ambient;
    };
    enum class ProgramKind { Lit, Unlit, Interface };
    struct Program {
        unsigned id = 0;
        bool built = false;  // tried; id 0 when it did not compile
        Uniforms u{};
        uint64_t queue = 0;  // the draw queue whose camera and light it holds
    };
    // Compiles the program of a kind once; false and `error` when it does not compile.
    bool BuildKind(ProgramKind kind, std::string& error);
    // Makes the kind's program current (compiled on first use); nullptr when it does not compile.
    Program* UseProgram(ProgramKind kind);

    std::unique_ptr<GLContext> context_;
    uint64_t contextId_ = 0;
    std::string name_;
    Program programs_[3];
    Program* current_ = nullptr;
    uint64_t queueStamp_ = 0;
    glm::mat4 viewProjection_{1.0f};  // of the camera being drawn
    glm::vec3 lightDir_{0, -1, 0};
    FrameLighting lighting_{};
    unsigned screenFramebuffer_ = 0, screenColor_ = 0, screenDepth_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    // Made ahead (MakeTargetsAhead), each for the first render texture of its size and kind.
    struct SpareTarget {
        int width = 0, height = 0;
        bool depth = false;
        TargetObjects objects;
    };
    std::vector<SpareTarget> spareTargets_;
    std::shared_ptr<Texture> spareScreenPicture_;  // made ahead for the first ReadScreen
    unsigned uiVertexArray_ = 0, uiVertexBuffer_ = 0, uiIndexBuffer_ = 0;
    unsigned samplers_[2][2] = {{0, 0}, {0, 0}};  // [repeat][linear]
    Texture white_{1, 1};
    std::vector<uint8_t> upload_;  // a picture's rows turned over for the driver, kept between uploads
    std::vector<float> meshUpload_;  // a mesh's vertices interleaved for the driver, likewise
    bool frameDrawn_ = false;
    int drawsSinceFlush_ = 0;
    unsigned blitVertexArray_ = 0;
    // Compiled image shader passes by (shader id, pass); 0 for those that do not compile.
    std::map<std::pair<uint64_t, int>, unsigned> blitPrograms_;
};

}  // namespace engine
