#include "RenderSystem.h"

#include <SDL2/SDL.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <future>
#include <optional>

#include "Camera.h"
#include "EglContext.h"
#include "Frustum.h"
#include "GpuResources.h"
#include "GLDevice.h"
#include "Graphics.h"
#include "ImageEffect.h"
#include "Light.h"
#include "NullDevice.h"
#include "Outline.h"
#include "PngWriter.h"
#include "RenderQueue.h"
#include "RenderSettings.h"
#include "RenderTexture.h"
#include "Renderer.h"
#include "SdlWindowContext.h"
#include "UIBatch.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr int kDefaultWidth = 1334, kDefaultHeight = 750;

// An offscreen renderer starting on a thread of its own: the driver loads and the context is made
// while the game starts. Its result is taken over by the first thing that needs the device.
struct OffscreenStart {
    std::unique_ptr<GLDevice> device;
    std::string error;
};

// The CPUs this thread may run on but the one it runs on now, for work that goes on beside it: a
// thread the kernel places on the game thread's CPU takes turns with it for milliseconds before it is
// moved. Nullopt below four CPUs, where every one is needed.
std::optional<cpu_set_t> CpusBesideThisThread() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof cpus, &cpus) != 0 || CPU_COUNT(&cpus) < 4) return std::nullopt;
    CPU_CLR(here, &cpus);
    return cpus;
}

// Between the starting thread and the game.
struct OffscreenStartSignals {
    std::atomic<bool> failed{false};  // set by the starting thread
    DeviceStartRequests requests;     // wanted once the game waits for the device
};

struct RenderSystemState {
    std::unique_ptr<RenderDevice> device;
    // A device left to the process's exit (ShutdownBeforeExit); held here, it stays reachable for the
    // leak check at exit.
    RenderDevice* leftToExit = nullptr;
    std::future<OffscreenStart> starting;  // valid while an offscreen start has not been taken over
    std::shared_ptr<OffscreenStartSignals> signals;
    RenderBackend backend = RenderBackend::Null;
    int width = kDefaultWidth, height = kDefaultHeight;
    int hook = 0;
    RenderStats stats;
    RenderQueue queue;
    // Where a blit to "no destination" goes: inside an image effect the camera's own output.
    RenderTexture* effectOutput = nullptr;
    glm::vec4 effectRect{0.0f};
    bool effectOutputUnseen = false;
    bool inEffect = false;
    bool onDemand = false;
    bool statsToCount = false;  // the last frame was only planned and nobody asked for its counts yet
    bool drawnForScreenshot = false;  // DrawForScreenshot drew the frame the next read takes
    // A start still going on at the process's exit ends first (its thread waits for requests).
    ~RenderSystemState() {
        if (signals) signals->requests.Want();
    }
};
RenderSystemState& System() {
    static RenderSystemState s;
    return s;
}
// Outlives Init and Shutdown: the interface sets it once.
std::function<void()>& InterfaceBuilder() {
    static std::function<void()> build;
    return build;
}

const char* BackendName(RenderBackend b) {
    switch (b) {
        case RenderBackend::Null:
            return "null";
        case RenderBackend::Offscreen:
            return "offscreen";
        case RenderBackend::Window:
            return "window";
    }
    return "?";
}

// A camera with a viewport of at least a pixel.
bool DrawsSomething(const Camera& camera) {
    glm::vec4 rect = camera.pixelRect();
    return rect.z >= 1.0f && rect.w >= 1.0f;
}

void LogStarted(RenderBackend backend, const RenderDevice& device) {
    Log::Info(std::string("renderer: ") + BackendName(backend) + " (" + device.name() + ")");
}

void LogCannotStart(RenderBackend backend, const std::string& error) {
    Log::Error(std::string("the ") + BackendName(backend) + " renderer cannot start: " + error);
}

// Bit n of the mask stands for layer n: mask 5 shows layers 0 and 2. The range is tested before
// the shift, since shifting a 32-bit value by 32 or more is undefined; a layer outside 0 to 31
// matches no mask.
bool OnLayers(uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

FrameLighting CurrentLighting();

// The device, once a start in the background has been waited for and taken over; nullptr when there
// is none (or it could not start: the cause is logged then, once).
RenderDevice* StartedDevice() {
    auto& s = System();
    if (!s.starting.valid()) return s.device.get();
    s.signals->requests.Want();
    OffscreenStart started = s.starting.get();
    s.signals.reset();
    if (started.device && started.device->TakeOver(started.error)) {
        s.device = std::move(started.device);
        LogStarted(s.backend, *s.device);
    } else {
        started.device.reset();
        LogCannotStart(s.backend, started.error);
    }
    return s.device.get();
}
}  // namespace

// A frame drawn on demand shows the world as it stands, interface included.
void RenderSystem::DrawIfOnDemand() {
    auto& s = System();
    if (!s.onDemand) return;
    RenderDevice* device = StartedDevice();
    if (!device || !device->drawsPixels()) return;
    DrawFrame(InterfaceBuilder());
}

namespace {
// Without a main light the colour keeps its default black, so only the ambient light remains.
FrameLighting CurrentLighting() {
    FrameLighting l;
    l.ambient = RenderSettings::ambientLight;
    if (Light* light = Light::main()) {
        l.direction = light->direction();
        l.color = light->color * light->intensity;
    }
    return l;
}
}  // namespace

bool RenderSystem::Init(RenderBackend backend, int width, int height, const std::string& title) {
    if (isInitialised()) Shutdown();
    auto& s = System();
    width = std::max(1, width);
    height = std::max(1, height);
    std::string error;
    std::unique_ptr<GLContext> context;
    if (backend == RenderBackend::Window) context = SdlWindowContext::Create(width, height, title, error);
    if (backend == RenderBackend::Null) {
        s.device = std::make_unique<NullDevice>(width, height);
    } else if (backend == RenderBackend::Offscreen) {
        // Nothing is drawn before the game has started: the start goes on beside it.
        auto signals = std::make_shared<OffscreenStartSignals>();
        s.signals = signals;
        // The start, and the driver's drawing threads it makes, keep off the game thread's CPU.
        s.starting = std::async(std::launch::async, [width, height, signals, beside = CpusBesideThisThread()] {
            if (beside) sched_setaffinity(0, sizeof *beside, &*beside);
            OffscreenStart started;
            if (auto egl = EglContext::Create(width, height, started.error))
                started.device = GLDevice::CreateForAnotherThread(std::move(egl), signals->requests, started.error);
            if (!started.device) signals->failed = true;
            return started;
        });
    } else {
        if (context) {
            if (auto gl = GLDevice::Create(std::move(context), error)) s.device = std::move(gl);
        }
        if (!s.device) {
            LogCannotStart(backend, error);
            return false;
        }
    }
    s.backend = backend;
    s.width = width;
    s.height = height;
    s.stats = {};
    s.statsToCount = false;
    s.onDemand = false;
    s.hook = FrameLoop::AddHook(FrameLoop::Phase::Render, [] { RenderFrame(); });
    if (s.device) LogStarted(backend, *s.device);
    return true;
}

void RenderSystem::Shutdown() {
    auto& s = System();
    if (s.hook) FrameLoop::RemoveHook(s.hook);
    s.hook = 0;
    s.queue.Clear();
    if (s.starting.valid()) {
        s.signals->requests.Want();
        s.starting.get();  // what it made goes with it
    }
    s.signals.reset();
    s.device.reset();
    s.drawnForScreenshot = false;
    s.backend = RenderBackend::Null;
    s.width = kDefaultWidth;
    s.height = kDefaultHeight;
}

void RenderSystem::ShutdownBeforeExit() {
    auto& s = System();
    if (s.backend == RenderBackend::Offscreen && s.device && !s.starting.valid()) {
        s.leftToExit = s.device.release();
        GpuResources::EndContext();
    }
    Shutdown();
}

void RenderSystem::PrepareImageShader(std::shared_ptr<const ImageShader> shader) {
    auto& s = System();
    if (shader && s.starting.valid() && s.signals) s.signals->requests.Prepare(std::move(shader));
}

size_t RenderSystem::imageShadersWaitingToBePrepared() {
    auto& s = System();
    return s.starting.valid() && s.signals ? s.signals->requests.waiting() : 0;
}

bool RenderSystem::isInitialised() {
    return System().device != nullptr || System().starting.valid();
}

bool RenderSystem::WaitUntilStarted() {
    return StartedDevice() != nullptr;
}

bool RenderSystem::startFailed() {
    auto& s = System();
    if (!s.signals || !s.signals->failed) return false;
    StartedDevice();  // logs the cause
    return true;
}
RenderBackend RenderSystem::backend() {
    return System().backend;
}

RenderBackend RenderSystem::ChooseBackend(bool headless, bool screenshot) {
    // A headless run needs real pixels only for a screenshot; otherwise the null backend is
    // enough.
    if (headless) return screenshot ? RenderBackend::Offscreen : RenderBackend::Null;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display. Without any display, even a run that
    // is not headless goes offscreen.
    bool display = (x11 && *x11) || (wayland && *wayland);
    return display ? RenderBackend::Window : RenderBackend::Offscreen;
}

void RenderSystem::DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers,
                              const std::vector<Outline*>& outlines, const FrameLighting& lighting,
                              int64_t frame) {
    auto& s = System();
    s.device->BeginCamera(camera);
    glm::mat4 viewProjection = camera.viewProjectionMatrix();
    Frustum frustum(viewProjection);
    s.queue.Clear();
    s.queue.eye = camera.transform().position();
    s.queue.forward = camera.transform().forward();
    for (Renderer* r : renderers) {
        if (!OnLayers(camera.cullingMask, r->gameObject()->layer)) continue;
        if (!frustum.Intersects(r->bounds())) {
            ++s.stats.culled;
            continue;
        }
        ++s.stats.seen;
        r->AppendDraws(camera, s.queue);
        r->MarkVisible(frame);
    }
    for (Outline* o : outlines)
        if (OnLayers(camera.cullingMask, o->gameObject()->layer)) o->AppendDraws(camera, s.queue);
    s.queue.Sort();
    s.device->DrawQueue(s.queue, viewProjection, lighting);
    s.stats.drawItems += static_cast<int>(s.queue.items.size());
}

void RenderSystem::RunEffects(const std::vector<ImageEffect*>& effects, std::shared_ptr<RenderTexture> image,
                              RenderTexture* output, const glm::vec4& outputRect, bool outputUnseen) {
    auto& s = System();
    s.effectOutput = output;
    s.effectRect = outputRect;
    s.effectOutputUnseen = outputUnseen;
    s.inEffect = true;
    for (size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
        auto next = last ? nullptr : Graphics::GetTemporary(image->width(), image->height());
        // An effect may have been destroyed by the one before it.
        if (!effects[i]->IsDestroyed())
            effects[i]->OnRenderImage(*image, next.get());
        else
            Graphics::Blit(*image, next.get());
        Graphics::ReleaseTemporary(image);
        image = next;
    }
    s.inEffect = false;
    s.effectOutputUnseen = false;
    s.effectOutput = nullptr;
}

void Graphics::Blit(const RenderTexture& source, RenderTexture* destination, const ImageShader* shader,
                    const Material* properties, int pass) {
    auto& s = System();
    if (!StartedDevice() || &source == destination) return;
    glm::vec4 rect;
    if (destination)
        rect = glm::vec4(0, 0, destination->width(), destination->height());
    else if (s.inEffect) {
        if (s.effectOutputUnseen) return;
        destination = s.effectOutput;
        rect = s.effectRect;
    } else {
        rect = glm::vec4(0, 0, s.width, s.height);
    }
    s.device->Blit(source, destination, rect, shader, properties, pass);
}

void RenderSystem::SetDrawsOnDemand(bool onDemand) {
    System().onDemand = onDemand;
}

bool RenderSystem::drawsEveryFrame() {
    auto& s = System();
    if (s.starting.valid()) return !s.onDemand;  // an offscreen renderer draws pixels
    return !s.device || (s.device->drawsPixels() && !s.onDemand);
}

void RenderSystem::SetInterfaceBuilder(std::function<void()> build) {
    InterfaceBuilder() = std::move(build);
}

void RenderSystem::RenderFrame() {
    auto& s = System();
    s.drawnForScreenshot = false;  // the world has gone on since
    if (s.starting.valid() && !s.onDemand) StartedDevice();
    if (!s.device && !s.starting.valid()) {
        UIBatch::Clear();
        return;
    }
    if (drawsEveryFrame())
        DrawFrame();
    else
        PlanFrame();
}

// Only what the world needs of a frame: which cameras draw. What they see is worked out when asked.
void RenderSystem::PlanFrame() {
    auto& s = System();
    int64_t frame = Time::frameCount();
    s.stats = {};
    for (Camera* camera : Camera::allCameras())
        if (DrawsSomething(*camera)) ++s.stats.cameras;
    s.stats.uiDrawCalls = static_cast<int>(UIBatch::Pending().size());
    s.statsToCount = true;
    UIBatch::Clear();
    Renderer::SetLastRenderedFrame(frame, true);
}

bool RenderSystem::SeenByACamera(const Renderer& renderer) {
    for (Camera* camera : Camera::allCameras())
        if (DrawsSomething(*camera) && OnLayers(camera->cullingMask, renderer.gameObject()->layer) &&
            Frustum(camera->viewProjectionMatrix()).Intersects(renderer.bounds()))
            return true;
    return false;
}

void RenderSystem::DrawFrame(const std::function<void()>& buildInterface) {
    auto& s = System();
    int64_t frame = Time::frameCount();
    s.device->BeginFrame(s.width, s.height);
    s.stats = {};
    s.statsToCount = false;

    auto cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt) return at;  // render textures first, so the screen can show them this frame
        return a->depth < b->depth;
    });
    // Whatever no camera covers is black; usually the first screen camera clears it all anyway.
    auto screenCamera =
        std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
    bool coveredByFirst = screenCamera != cameras.end() &&
                          (*screenCamera)->clearFlags == Camera::ClearFlags::SolidColor &&
                          (*screenCamera)->rect == glm::vec4(0, 0, 1, 1);
    if (!coveredByFirst) s.device->ClearScreen();
    auto renderers = Renderer::activeRenderers();
    auto outlines = Outline::activeOutlines();
    FrameLighting lighting = CurrentLighting();

    std::vector<std::vector<ImageEffect*>> effectsOf(cameras.size());
    if (s.device->drawsPixels())
        for (size_t at = 0; at < cameras.size(); ++at) effectsOf[at] = ImageEffect::On(*cameras[at]->gameObject());
    // Whether a camera after `at` draws over all of its target: a clear of the whole viewport, or the
    // image effects' picture written over it.
    auto coveredLater = [&](size_t at) {
        for (size_t later = at + 1; later < cameras.size(); ++later) {
            const Camera& c = *cameras[later];
            if (c.targetTexture != cameras[at]->targetTexture || c.rect != glm::vec4(0, 0, 1, 1) || !DrawsSomething(c))
                continue;
            if (c.clearFlags == Camera::ClearFlags::SolidColor || !effectsOf[later].empty()) return true;
        }
        return false;
    };
    // The interface is built while the driver draws the world: after the last camera with image
    // effects has handed over its draws, before those effects, which wait for its picture.
    size_t buildInterfaceAt = cameras.size();
    for (size_t at = 0; at < cameras.size(); ++at)
        if (!effectsOf[at].empty() && DrawsSomething(*cameras[at])) buildInterfaceAt = at;
    for (size_t at = 0; at < cameras.size(); ++at) {
        Camera* camera = cameras[at];
        glm::vec4 rect = camera->pixelRect();
        if (rect.z < 1.0f || rect.w < 1.0f) continue;
        ++s.stats.cameras;
        const auto& effects = effectsOf[at];
        if (effects.empty()) {
            DrawCamera(*camera, renderers, outlines, lighting, frame);
            continue;
        }
        // The camera draws its image into a texture of its viewport's size, which the effects pass on.
        auto image = Graphics::GetTemporary(static_cast<int>(std::lround(rect.z)),
                                            static_cast<int>(std::lround(rect.w)), true);
        auto target = camera->targetTexture;
        glm::vec4 viewport = camera->rect;
        camera->targetTexture = image;
        camera->rect = glm::vec4(0, 0, 1, 1);
        DrawCamera(*camera, renderers, outlines, lighting, frame);
        camera->targetTexture = target;
        camera->rect = viewport;
        if (at == buildInterfaceAt && buildInterface) buildInterface();
        RunEffects(effects, image, target.get(), rect, coveredLater(at));
    }
    if (buildInterfaceAt == cameras.size() && buildInterface) buildInterface();
    s.stats.uiDrawCalls = static_cast<int>(UIBatch::Pending().size());
    s.device->DrawInterface(UIBatch::Pending(), s.width, s.height);
    UIBatch::Clear();
    s.device->EndFrame();
    Renderer::SetLastRenderedFrame(frame);
}

void RenderSystem::WaitForGpu() {
    if (RenderDevice* device = StartedDevice()) device->Finish();
}

std::shared_ptr<Texture> RenderSystem::ReadScreenPixels() {
    auto& s = System();
    if (!StartedDevice()) {
        Log::Error("no screen pixels: the renderer is not started");
        return nullptr;
    }
    if (!s.device->drawsPixels()) {
        Log::Error("no screen pixels: the null renderer draws none (use the offscreen or window renderer)");
        return nullptr;
    }
    if (!s.drawnForScreenshot) DrawIfOnDemand();
    s.drawnForScreenshot = false;
    auto pixels = s.device->ReadScreen();
    if (!pixels) Log::Error("no screen pixels: no frame has been drawn yet");
    return pixels;
}

std::shared_ptr<Texture> RenderSystem::ReadRenderTexture(const RenderTexture& target) {
    auto& s = System();
    if (!StartedDevice() || !s.device->drawsPixels()) {
        Log::Error("no render texture pixels: only the offscreen or window renderer draws them");
        return nullptr;
    }
    DrawIfOnDemand();
    auto pixels = s.device->ReadRenderTexture(target);
    if (!pixels) Log::Error("no render texture pixels: no camera has rendered into it yet");
    return pixels;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    return StartSavingScreenshot(path).get();
}

void RenderSystem::DrawForScreenshot() {
    DrawIfOnDemand();
    System().drawnForScreenshot = true;
}

std::future<bool> RenderSystem::StartSavingScreenshot(const std::string& path) {
    auto pixels = ReadScreenPixels();
    if (!pixels) {
        Log::Error("screenshot " + path + " not written");
        std::promise<bool> none;
        none.set_value(false);
        return none.get_future();
    }
    return std::async(std::launch::async, [path, pixels] {
        if (!WritePng(path, pixels->width(), pixels->height(), pixels->pixels())) {
            Log::Error("screenshot " + path + " cannot be written");
            return false;
        }
        Log::Info("screenshot " + path + " written (" + std::to_string(pixels->width()) + "x" +
                  std::to_string(pixels->height()) + ")");
        return true;
    });
}

bool RenderSystem::ToggleFullscreen() {
    SDL_Window* w = window();
    if (!w) return false;
    bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("full screen cannot be switched: ") + SDL_GetError());
        return false;
    }
    return true;
}

int RenderSystem::screenWidth() {
    return System().width;
}
int RenderSystem::screenHeight() {
    return System().height;
}
SDL_Window* RenderSystem::window() {
    return System().device ? System().device->window() : nullptr;
}
std::string RenderSystem::deviceName() {
    RenderDevice* device = StartedDevice();
    return device ? device->name() : "none";
}
const RenderStats& RenderSystem::lastFrameStats() {
    auto& s = System();
    if (!s.statsToCount) return s.stats;
    s.statsToCount = false;
    auto renderers = Renderer::activeRenderers();
    for (Camera* camera : Camera::allCameras()) {
        if (!DrawsSomething(*camera)) continue;
        Frustum frustum(camera->viewProjectionMatrix());
        for (Renderer* r : renderers) {
            if (!OnLayers(camera->cullingMask, r->gameObject()->layer)) continue;
            ++(frustum.Intersects(r->bounds()) ? s.stats.seen : s.stats.culled);
        }
    }
    return s.stats;
}

}  // namespace engine
