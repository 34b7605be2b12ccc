// The scene and prefab document reader: the input as a scene, built and run for one frame, then
// torn down. Every component type of the game can be named.
#include "FuzzDataFolder.h"
#include "FuzzTarget.h"
#include "GameComponents.h"
#include "engine/assets/ResourceLoaders.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzDataFolder folder;
    static bool ready = [] {
        engine::RenderSystem::Init(engine::RenderBackend::Null);
        RegisterGameComponents();
        engine::InstallSceneDocumentLoader();
        return true;
    }();
    (void)ready;
    engine::Log::SetLevel(engine::LogLevel::Off);
    // The input is both a scene and a prefab the scene may name ("Prefabs/Fuzz").
    folder.Write("Scenes/FuzzScene.json", data, size);
    folder.Write("Prefabs/Fuzz.json", data, size);
    engine::ResourceLoaders::Reset();
    if (engine::SceneManager::LoadScene("FuzzScene")) engine::FrameLoop::Step(1 / 60.0f);
    engine::FrameLoop::Reset();
    return 0;
}
