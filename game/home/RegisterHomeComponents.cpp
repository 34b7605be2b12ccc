/*
 * Makes the component types that the house's documents name known to the engine, along with two
 * layer names and the model loaders. The engine, foundation, interface, click and care groups go
 * first through their own register functions, then the house's own types follow one by one. All of
 * it has to be in place before a document that uses these names is loaded. The loaders serve
 * requests made through the asset manager.
 */
#include "RegisterHomeComponents.h"

#include "BaseClick.h"
#include "CameraController.h"
#include "CameraMode.h"
#include "CameraScale.h"
#include "CameraSplineManager.h"
#include "CoinItem.h"
#include "CoinManager.h"
#include "GiftBox.h"
#include "InteractableItem.h"
#include "InteractableMeshItem.h"
#include "InteractableNormalItem.h"
#include "InteractableSceneItem.h"
#include "ItemBase.h"
#include "MouseInteractItem.h"
#include "RegisterSceneClickComponents.h"
#include "RubbishItem.h"
#include "RubbishManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiComponents.h"
#include "game/care/RegisterCareComponents.h"
#include "game/cats/BornPoint.h"
#include "game/cats/GameManager.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/GameDataManager.h"
#include "game/ui/ShellComponents.h"
#include "game/ui/UIIcons.h"

namespace {
// These numbers are bound to names below; code that looks a layer up by name then gets the same
// number, so number and name must change together.
constexpr int kCatLayer = 8;
constexpr int kDecorateLayer = 9;

// Models are prefab documents; pictures are PNG or JPEG files, and the cats' textures are drawn when
// there is no file. A missing one yields nothing and the asset manager logs "<name>丢失".
void InstallModelLoaders() {
    // A prefab loader that is already set is kept, which also makes a second call leave the first
    // one in place.
    if (!AssetManager::HasLoader<engine::Prefab>())
        AssetManager::SetLoader<engine::Prefab>(
            [](const std::string& path) -> std::shared_ptr<engine::Prefab> {
                // The file is looked up first, so a path without a JSON document returns null here
                // and Prefab::Load is not called for it.
                if (!engine::Resources::FindFile(path, {"json"})) return nullptr;
                return engine::Prefab::Load(path);
            });
    UIIcons::InstallTextureLoader();
}
}  // namespace

// A type that a document names has to be registered here or in one of the group functions called
// below. When adding a component to the house, add its include above and its line here.
void RegisterHomeComponents() {
    // What the house's documents name besides the house's own: meshes, cameras, lights, effects.
    engine::RegisterRenderComponents();
    RegisterFoundationComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterNavComponents();
    engine::RegisterAnimComponents();
    engine::RegisterAudioComponents();
    engine::RegisterUiComponents();
    RegisterShellComponents();  // the house instantiates the interface prefab
    RegisterSceneClickComponents();
    RegisterCareComponents();   // which holds the care activities' panels, beside their close-up
    engine::LayerMask::SetLayerName(kCatLayer, "Cat");
    // RubbishManager::SwitchRubbishLayer finds this layer by its name; if the name were not set,
    // it would log a warning and leave the rubbish on its old layer.
    engine::LayerMask::SetLayerName(kDecorateLayer, "Decorate");
    InstallModelLoaders();

    engine::RegisterComponent<GameDataManager>();
    engine::RegisterComponent<GameManager>();
    engine::RegisterComponent<BornPoint>();
    engine::RegisterComponent<ItemBase>();
    engine::RegisterComponent<InteractableItem>();
    engine::RegisterComponent<InteractableNormalItem>();
    engine::RegisterComponent<InteractableSceneItem>();
    engine::RegisterComponent<MouseInteractItem>();
    engine::RegisterComponent<InteractableMeshItem>();
    engine::RegisterComponent<BaseClick>();
    engine::RegisterComponent<GiftBox>();
    engine::RegisterComponent<CoinManager>();
    engine::RegisterComponent<CoinItem>();
    engine::RegisterComponent<RubbishManager>();
    engine::RegisterComponent<RubbishItem>();
    engine::RegisterComponent<CameraController>();
    engine::RegisterComponent<CameraSplineManager>();
    engine::RegisterComponent<CameraScale>();
    engine::RegisterComponent<CameraMode>();
}
