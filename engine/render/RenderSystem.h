#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class Camera;
class ImageShader;
class ImageEffect;
class Outline;
class Renderer;
class RenderTexture;
class Texture;
struct FrameLighting;

// Where frames go: nowhere (headless runs; no GL at all), an offscreen EGL context (headless runs that
// take screenshots, machines without a display) or a window.
enum class RenderBackend { Null, Offscreen, Window };

// What the last frame did. A frame that is only planned (the null backend, or a frame nobody asked
// to draw) counts its cameras, what they see and cull, and no draw items.
struct RenderStats {
    int cameras = 0;
    int drawItems = 0;  // meshes, sprites, lines, particle batches and outlines drawn
    int culled = 0;     // renderers skipped as outside a camera's view
    int seen = 0;       // renderers inside a camera's view (each camera counts its own)
    int uiDrawCalls = 0;
};

// The renderer. Init installs the frame's drawing in the frame loop's Render phase: every enabled
// camera (those with a target texture first, then by depth) draws the renderers on its layers and,
// when its object has image effects, passes its image through them; then the interface's draw calls
// go over the screen. Everything is on the main thread.
//
// A frame nobody looks at is only planned: nothing is culled, no draw list is built or sorted and the
// interface builds no meshes; whoever asks what a camera sees (Renderer::isVisible, the frame's culling
// counts) has it worked out when asking. That is every frame of the null backend, and every frame of a run drawing on demand (a
// headless run taking screenshots) except the ones a screenshot or a read of pixels asks for.
class RenderSystem {
public:
    // Starts the backend; false (and a logged error naming the cause) when it cannot (for the offscreen
    // backend, see WaitUntilStarted). A window starts at
    // `width` × `height` and may be resized; the offscreen and null backends keep that size.
    static bool Init(RenderBackend backend, int width = 1334, int height = 750,
                     const std::string& title = "Purrhaven");
    static void Shutdown();
    // Shutdown for a process about to end: an offscreen device is left to the exit, where the system
    // takes its context and memory back at once (the driver spends milliseconds freeing them one by
    // one). Whatever is made afterwards starts a new device, as after Shutdown.
    static void ShutdownBeforeExit();
    // The offscreen backend starts on a thread of its own (the driver loads while the game starts), and
    // whatever needs the device first waits for it. True once it runs; false, with the cause logged,
    // when it could not start. Waits while it is starting; true at once for the other backends.
    static bool WaitUntilStarted();
    // An image shader loaded for the game: an offscreen renderer still starting compiles it meanwhile
    // (on the software driver a first draw with a pass costs milliseconds); otherwise nothing happens.
    static void PrepareImageShader(std::shared_ptr<const ImageShader> shader);
    // How many of them the starting renderer has not taken up yet (one it took is prepared before the
    // device is handed over).
    static size_t imageShadersWaitingToBePrepared();
    // Without waiting: whether a start in the background has failed (its cause is logged then).
    static bool startFailed();
    static bool isInitialised();
    static RenderBackend backend();
    // Null for headless runs, Offscreen for headless runs with a screenshot or when there is no display
    // to open a window on, else Window.
    static RenderBackend ChooseBackend(bool headless, bool screenshot);

    // One frame; the Render-phase hook calls it.
    static void RenderFrame();
    // Drawing on demand: frames are planned only, and a screenshot (or any read of pixels) first draws
    // the world as it stands. Off after Init.
    static void SetDrawsOnDemand(bool onDemand);
    // Whether this frame's Render phase draws (the interface builds its draw calls only then). True
    // when no renderer is started, so whoever submits interface calls without one still sees them.
    static bool drawsEveryFrame();
    // Builds the interface's draw calls for a frame drawn on demand; the interface sets it.
    static void SetInterfaceBuilder(std::function<void()> build);
    // Waits until the GPU has finished the frames drawn so far (for measuring frame times).
    static void WaitForGpu();

    // Writes the last drawn frame as a PNG. False with a logged reason under the null backend, before
    // the first frame, or when the file cannot be written.
    static bool SaveScreenshot(const std::string& path);
    // The same, the picture taken now and the file written on a thread of its own meanwhile.
    static std::future<bool> StartSavingScreenshot(const std::string& path);
    // Draws the world as it stands for the next screenshot (or ReadScreenPixels), which then does not
    // draw again: the driver finishes the picture while the game goes on (a frame drawn on demand; a
    // window's last frame is already there).
    static void DrawForScreenshot();
    // Switches the window between windowed and full screen (the desktop's resolution); false, with
    // nothing changed, when there is no window.
    static bool ToggleFullscreen();
    // The last drawn frame, row 0 on top; nullptr (and a logged reason) when there is none.
    static std::shared_ptr<Texture> ReadScreenPixels();
    static std::shared_ptr<Texture> ReadRenderTexture(const RenderTexture& target);

    // The screen (the window's drawable, or the offscreen size), 1334 × 750 before Init.
    static int screenWidth();
    static int screenHeight();
    // The window for the input module's event pump; nullptr unless the backend is Window.
    static SDL_Window* window();
    // "null", or the GL renderer and version.
    static std::string deviceName();
    // For a frame only planned, the culling counts are made when first asked for.
    static const RenderStats& lastFrameStats();
    // Whether a camera that draws now has `renderer` on its layers and in its view.
    static bool SeenByACamera(const Renderer& renderer);

private:
    // `buildInterface` (a frame drawn on demand) makes the interface's draw calls on the way.
    static void DrawFrame(const std::function<void()>& buildInterface = {});
    static void PlanFrame();
    static void DrawIfOnDemand();
    static void DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers,
                           const std::vector<Outline*>& outlines, const FrameLighting& lighting,
                           int64_t frame);
    // `output` null is the screen; with `outputUnseen` (a later camera covers it all) what the last
    // effect writes there is left out, the effects' own work done as ever.
    static void RunEffects(const std::vector<ImageEffect*>& effects, std::shared_ptr<RenderTexture> image,
                           RenderTexture* output, const glm::vec4& outputRect, bool outputUnseen);
};

}  // namespace engine
