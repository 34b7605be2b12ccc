#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FieldContext.h"
#include "engine/core/Singleton.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/CatEagerState.h"
#include "game/foundation/DecorateItemInfoExcelData.h"
#include "game/foundation/GameStaticData.h"
#include "game/foundation/ToyType.h"

namespace engine {
class AsyncOperation;
class Camera;
struct Sprite;
}  // namespace engine
struct CatSave;
struct ItemSave;
class BornPoint;
class CameraController;
class CatController;
class DecorateEnter;
class DecorateItemBase;
class GameDataManager;
class GiftBox;
class SceneItem;

// A map that enumerates in insertion order (the registries of cats and items).
template <class V>
class InsertionOrderMap {
public:
    bool ContainsKey(int32_t key) const { return Find(key) != nullptr; }
    V* Find(int32_t key) const {
        for (auto& [k, v] : entries_)
            if (k == key) return v;
        return nullptr;
    }
    void Add(int32_t key, V* value) {
        for (auto& e : entries_)
            if (e.first == key) {
                e.second = value;
                return;
            }
        entries_.emplace_back(key, value);
    }
    bool Remove(int32_t key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        return false;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::pair<int32_t, V*>& at(size_t index) const { return entries_.at(index); }

private:
    std::vector<std::pair<int32_t, V*>> entries_;
};

// The manager of the home scene: starts the house (tables, save record top-up, interface, cats and
// items) and is the registry cats, items and panels ask about each other.
class GameManager : public engine::Singleton<GameManager> {
public:
    // Scene references.
    std::shared_ptr<const GameStaticData> data;  // loaded at start-up when the scene gives none
    CameraController* cameraController = nullptr;
    GameDataManager* dataManager = nullptr;
    engine::GameObject* UIMgr = nullptr;
    engine::Transform* catGenerateNode = nullptr;
    engine::Transform* itemGenerateNode = nullptr;
    BornPoint* bornPoint = nullptr;
    std::vector<engine::Transform*> scopePoint;

    glm::vec2 scopeLimitX{0.0f};  // (min, max) world x of the scopePoint markers
    glm::vec2 scopeLimitZ{0.0f};
    std::vector<DecorateItemBase*> decorateItems;
    std::shared_ptr<const CatBaseInfoExcelData> catBaseInfo;
    std::shared_ptr<const CatDressExcelData> catDressInfo;
    std::shared_ptr<const DecorateItemInfoExcelData> decorateInfo;
    InsertionOrderMap<CatController> cats;
    InsertionOrderMap<SceneItem> items;
    std::vector<engine::Handle<GiftBox>> giftBoxs;
    std::vector<std::pair<int32_t, const DecorateItemInfoExcelItem*>> decorates;
    std::vector<engine::Handle<GiftBox>> leftBox;
    std::vector<engine::Handle<GiftBox>> rightBox;
    std::vector<engine::Transform*> catTsfLists;
    int tinyGameIndex = -1;
    // Coins by [oldStar][newStar - 1].
    static constexpr std::array<std::array<int32_t, 3>, 4> goldArr{
        {{3, 3, 10}, {1, 3, 6}, {1, 1, 6}, {1, 1, 1}}};

    // Start-up and lifecycle.
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void InitializeGameData();
    void InitializePlayerData();
    void InitializeUIData();
    void InitializeSceneData();

    // Building.
    CatController* CatBuilder(CatSave& catsave, const glm::vec3& pos);
    engine::GameObject* InteractableItemBuilder(ItemSave& itemsave);
    void GenerateNewCat(int32_t Id);
    void GenerateNewItem(int32_t Id);

    // Queries on cats and items.
    CatController* GetCatById(int32_t Id) const;
    // -1 when the index is outside the registry.
    int32_t GetCatIdByIndex(int index) const;
    // Among cats not hatching: clamps `index` to [0, count - 1], sets catId, returns the clamped index
    // (-1 with catId untouched when no such cat exists).
    int GetCatIdByIndex(int index, int32_t& catId) const;
    int GetCatIndexById(int32_t catId) const;
    const CatBaseInfoExcelItem* GetCatBaseInfo(int32_t catId) const;
    std::shared_ptr<engine::Sprite> GetCatHeadSprite(int32_t catId) const;
    bool HasItem(CatEagerState catEager) const;
    SceneItem* GetFreeItemByEager(CatEagerState catEager, const CatController* cat) const;
    std::vector<SceneItem*> GetPlayToyItems() const;
    SceneItem* GetPlayItemByType(ToyType toyType) const;
    SceneItem* GetRandomToy() const;
    bool RandomCatJump();
    void SetCatBathOver();
    glm::vec3 GetRandowNavPoint(int32_t catId) const;

    // Camera and gift boxes.
    void SetCameraToItem(const glm::vec3& pos);
    void SetCameraToUnPackItem();
    void CheckUnpackItem();
    void CameraGuideToTarget(bool left);
    bool IsInCameraView(const engine::Transform& tsf) const;
    void SwitchMainCamera(bool show);
    engine::Camera* MainCamera() const;
    // The main panel's gift guides, as CheckUnpackItem last set them.
    bool leftGuideShown() const { return leftGuideShown_; }
    bool rightGuideShown() const { return rightGuideShown_; }

    // Dress and decoration.
    const CatDressExcelData* GetDressInfo() const { return catDressInfo.get(); }
    void SetCatDress(int32_t catId);
    const DecorateItemInfoExcelItem* GetDecorateInfo(int32_t id) const;
    const std::vector<DecorateItemBase*>& GetDecorateItems() const { return decorateItems; }
    void AddItemToDecorate(int32_t itemId, engine::GameObject* item);
    void SwtichItemSkin(int32_t itemId, int index);
    void SetAllItemSkin();
    void SwitchCatLayer(bool show);
    void SwitchDecorateState(bool open);
    bool decorating() const { return decorating_; }
    // The decoration sign once item 241 is in the house.
    engine::Handle<DecorateEnter> decorateEnter;

    // Tiny games.
    // Ignored while a game is open or loading, and for a scene that does not exist.
    void OpenTinyGame(int tinyGameIndex);
    void ExitTinyGame();
    bool IsTinyGameOpen() const { return tinyGameOpen_; }
    int32_t TinyGameGetGold(int oldStar, int newStar);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void TellCatsToysExist();
    void AddSceneDecorations();
    bool decorating_ = false;
    // The house's camera and interface go off once the tiny game's scene is there.
    engine::Routine ShowTinyGameWhenLoaded(std::shared_ptr<engine::AsyncOperation> load);
    void OnGiftBoxOpened(int32_t itemId, engine::GameObject* model);
    // Remembers the guides and shows them on the main panel.
    void ShowGiftGuides(bool left, bool right);
    mutable engine::Handle<engine::Camera> mainCamera_;
    bool leftGuideShown_ = false;
    bool rightGuideShown_ = false;
    bool started_ = false;
    bool tinyGameOpen_ = false;
};
