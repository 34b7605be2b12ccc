/*
 * Runs the house: it loads the tables, completes the player's save, builds cats, items and gift
 * boxes from the records, and switches between the house, decoration mode and the tiny games.
 * Start fixes the order, because records are made from tables and the scene from records. `cats`,
 * `items`, `giftBoxs` and `decorateItems` hold the live objects, while the save holds what lasts.
 * Later arrivals take the same path: a record first, then CatBuilder or InteractableItemBuilder
 * makes the model. An opened gift box reports back to OnGiftBoxOpened, which updates the record,
 * the camera guides and the decoration list.
 */
#include "GameManager.h"

#include <algorithm>
#include <cmath>

#include "BornPoint.h"
#include "CatController.h"
#include "engine/assets/Prefab.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/EffectManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/GameDataManager.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SceneItemType.h"
#include "game/foundation/SoundManager.h"
#include "game/home/CameraController.h"
#include "game/home/CoinManager.h"
#include "game/home/DecorateEnter.h"
#include "game/home/DecorateItemBase.h"
#include "game/home/GiftBox.h"
#include "game/home/InteractableItem.h"
#include "game/home/InteractableNormalItem.h"
#include "game/home/InteractableSceneItem.h"
#include "game/home/ItemBase.h"
#include "game/home/MouseInteractItem.h"
#include "game/home/RubbishManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UINormalPanel.h"

using engine::GameObject;
using engine::Log;
using engine::WallClock;

namespace {
constexpr int kWaterBowlId = 214;
constexpr int kFoodBowlId = 215;
constexpr int kDecorateSignId = 241;
constexpr int kDailySlots = 7;
constexpr int kCareActivities = 4;
// Retries of GetRandowNavPoint before it settles for the last point drawn (a floor fully crowded
// by cats would otherwise never yield one).
constexpr int kMaxNavPointDraws = 1000;
// Least distance, in world units, that a drawn point keeps from the other cats.
constexpr float kNavPointClearance = 1.0f;
const glm::vec3 kNewNestCameraOffset{-1.2f, 0.0f, 0.0f};
constexpr float kBgmVolume = 0.7f;
const glm::vec3 kSeaPosition{-24.0f, 0.0f, 11.75f};

// The house's music and the sea heard from the beach.
void PlayHouseSounds() {
    SoundManager* sound = SoundManager::getInstance();
    sound->SetBGM(SoundName::Main_BGM, kBgmVolume);
    sound->Play3DSound(SoundName::海浪声, kSeaPosition);
}

// Writes nothing, despite its name: it returns the live player data by reference for reading and
// changing. Writing it out is the separate call PlayerDataManager::Save().
PlayerData& Save() {
    return PlayerDataManager::playerData();
}
std::string NowText() {
    return WallClock::Now().ToString();
}

// Unlocking and hatching are left to the caller, because they depend on the row's place in the
// table.
CatSave NewCatRecord(const CatBaseInfoExcelItem& row) {
    CatSave s;
    s.Id = row.Id;
    s.growState = static_cast<int32_t>(CatGrowState::Kitten);
    s.EagerValues = row.InitialEagerValues;
    return s;
}

// Starts on variant 0 and derives one lock flag per variant from its unlock type: types {0, 2, 1}
// give {false, true, true}, so only type 0 begins unlocked.
DecorateSave NewDecorateRecord(const DecorateItemInfoExcelItem& row) {
    DecorateSave s;
    s.decorateId = row.Id;
    s.decorateIndex = 0;
    std::vector<bool> locks;
    for (int type : row.ItemUnlockTypeArr) locks.push_back(type != 0);
    s.lockState = locks;
    return s;
}

// The walk starts at the object itself, so an object counts as being under its own node. A null
// node contains nothing.
bool IsUnder(const GameObject* object, const engine::Transform* node) {
    if (!node) return false;
    for (const GameObject* g = object; g; g = g->parent())
        if (g == node->gameObject()) return true;
    return false;
}

// The layer is a field of each single object, so the whole subtree has to be walked to move a
// model to another layer.
void SetLayerRecursively(GameObject* object, int layer) {
    object->layer = layer;
    for (auto& child : object->children()) SetLayerRecursively(child.get(), layer);
}
}  // namespace

// ---------------------------------------------------------------- start-up

void GameManager::Start() {
    // A second run would build the saved cats and items once more, so only the first call gets
    // through.
    if (started_) return;
    started_ = true;
    InitializeGameData();
    InitializePlayerData();
    InitializeUIData();
    InitializeSceneData();
    // The interface started before the cats were built: dress-up waits for a hatched one.
    if (UIManager* ui = UIManager::getInstance()) ui->RefreshDressBtn();
    PlayHouseSounds();
    // This and the next step need the built scene: the camera looks for gift boxes made by
    // InitializeSceneData, and the skins go to the decorations gathered there.
    SetCameraToUnPackItem();
    SetAllItemSkin();
}

void GameManager::InitializeGameData() {
    if (!data) data = DataAssetManager::LoadAsset<GameStaticData>();
    if (!data) data = std::make_shared<GameStaticData>();  // logged above; the defaults keep the house going
    if (!dataManager) dataManager = GetComponent<GameDataManager>();
    if (!dataManager) dataManager = gameObject()->AddComponent<GameDataManager>();

    catBaseInfo = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    catDressInfo = DataAssetManager::LoadAsset<CatDressExcelData>();
    decorateInfo = DataAssetManager::LoadAsset<DecorateItemInfoExcelData>();

    // The index holds pointers to the rows inside decorateInfo, so it is emptied and refilled
    // after each load. The pointers hold only while that table stays loaded and its row list is
    // unchanged.
    decorates.clear();
    if (decorateInfo)
        for (const auto& row : decorateInfo->items) decorates.emplace_back(row.Id, &row);

    // The markers serve twice: their bounding box limits the points drawn by GetRandowNavPoint,
    // and their positions, in list order, form the floor outline. Fewer than three cannot enclose
    // an area, so no floor is set then.
    std::vector<glm::vec2> outline;
    for (engine::Transform* marker : scopePoint) {
        if (!marker) continue;
        glm::vec3 p = marker->position();
        // The first marker sets both ends of each range, so the origin does not slip in as a
        // limit. Markers at x = 3, 7 and 5 end up as the range (3, 7), with the minimum in x and
        // the maximum in y of the vector.
        if (outline.empty()) {
            scopeLimitX = {p.x, p.x};
            scopeLimitZ = {p.z, p.z};
        }
        scopeLimitX = {std::min(scopeLimitX.x, p.x), std::max(scopeLimitX.y, p.x)};
        scopeLimitZ = {std::min(scopeLimitZ.x, p.z), std::max(scopeLimitZ.y, p.z)};
        outline.emplace_back(p.x, p.z);
    }
    // The markers outline the walkable floor: it becomes the nav mesh the cats walk on.
    if (outline.size() >= 3) engine::NavMesh::SetFloorPolygon(outline, 0.0f, engine::NavMesh::Settings{});
}

// Completes the save instead of resetting it. Steps 1 to 4 add only what is absent, so a new
// player and an old save facing a longer table take the same path and progress is kept. The result
// is written out once, at the end.
void GameManager::InitializePlayerData() {
    PlayerData& pd = Save();
    const std::string now = NowText();

    // 1. One record per cat row; the first row is the player's first cat, hatching from now.
    if (catBaseInfo && pd.catData.size() < catBaseInfo->items.size()) {
        for (size_t k = 0; k < catBaseInfo->items.size(); ++k) {
            const auto& row = catBaseInfo->items[k];
            if (pd.catData.count(row.Id)) continue;
            CatSave s = NewCatRecord(row);
            s.unlock = (k == 0);
            // Only the first row gets a hatching start here. The others stay locked until
            // GenerateNewCat fills in their record.
            if (k == 0) {
                s.startHatchDt = now;
                s.Hatching = true;
                pd.catNum = 1;
            }
            pd.catData[row.Id] = s;
        }
    }

    // 2. One record per dress row.
    if (catDressInfo) {
        const auto& rows = catDressInfo->items;
        auto addDress = [&](const CatDressExcelItem& row) {
            DressSave s;
            s.dressId = row.Id;
            // Unlock type 0 marks a dress the player owns from the start; a row of another type
            // begins locked.
            s.unlock = row.DressUnlockType == 0;
            pd.dressData[row.Id] = s;
        };
        // Only rows without a record get one: a stored record (an owned dress) is kept as it is.
        for (const auto& row : rows)
            if (!pd.dressData.count(row.Id)) addDress(row);
    }

    // 3. Decorations: a record per row, and a lock flag per skin variant.
    if (decorateInfo) {
        for (const auto& row : decorateInfo->items) {
            auto it = pd.decorateData.find(row.Id);
            if (it == pd.decorateData.end()) {
                pd.decorateData[row.Id] = NewDecorateRecord(row);
                continue;
            }
            auto& locks = it->second.lockState;
            if (!locks) locks = std::vector<bool>();
            // Starts after the stored flags, so earlier unlocks are not touched: with two stored
            // flags and four variants in the table, only the flags of variants 2 and 3 are
            // appended.
            for (size_t j = locks->size(); j < row.ItemUnlockTypeArr.size(); ++j)
                locks->push_back(row.ItemUnlockTypeArr[j] != 0);
        }
    }

    // 4. The four care activities.
    if (pd.miniGameData.empty())
        for (int id = 0; id < kCareActivities; ++id) pd.miniGameData[id] = MiniGameSave{id, std::string()};

    // 5. Daily rewards: one more day becomes available on each calendar day the game starts.
    if (pd.dailyData.empty()) {
        // A new save opens slot 0 alone. The other six keep their default values, and a slot
        // without a date is what the search below takes as not yet opened.
        pd.dailyData.assign(kDailySlots, DailyRewardSave{});
        pd.dailyData[0].canClickDate = pd.date;
        pd.dailyData[0].canClick = true;
    } else {
        // A slot dated pd.date means this day has already opened its reward, so a restart on the
        // same day opens no second one. Otherwise the first slot without a date is opened: with
        // slots 0 and 1 dated, slot 2 gets the date. After several days away one slot opens, not
        // one per missed day, and when all seven are dated nothing changes.
        bool today = std::any_of(pd.dailyData.begin(), pd.dailyData.end(), [&](const DailyRewardSave& d) {
            return d.canClickDate && *d.canClickDate == pd.date;
        });
        if (!today) {
            for (auto& d : pd.dailyData) {
                if (!d.canClickDate || d.canClickDate->empty()) {
                    d.canClickDate = pd.date;
                    d.canClick = true;
                    break;
                }
            }
        }
    }

    PlayerDataManager::Save();
}

void GameManager::InitializeUIData() {
    if (auto* ui = UIManager::getInstance()) ui->Initialize(catBaseInfo.get());
}

// The order matters. The saved items are built before the bowls are considered, since
// GenerateNewItem refuses an id that is already in `items`. Cats come last, so CatBuilder finds
// the toys in place and can tell each cat about them.
void GameManager::InitializeSceneData() {
    AddSceneDecorations();
    PlayerData& pd = Save();
    for (auto& [id, itemsave] : pd.itemData) InteractableItemBuilder(itemsave);

    // The first bowls arrive when a cat has left its nest (the water bowl) and when a need was first
    // satisfied (the food bowl). A run that ended between those moments and the bowls' arrival left
    // the record without them: they come now, in their gift boxes.
    bool hatchedCat = std::any_of(pd.catData.begin(), pd.catData.end(),
                                  [](auto& e) { return e.second.unlock && !e.second.Hatching; });
    // GenerateNewItem adds to itemData, so it is called after the loop over that container has
    // ended and not from inside it.
    if (hatchedCat && !pd.itemData.count(kWaterBowlId)) GenerateNewItem(kWaterBowlId);
    if (hatchedCat && !pd.firshDrink && !pd.itemData.count(kFoodBowlId)) GenerateNewItem(kFoodBowlId);

    // Awake cats take consecutive points in record order: a hatching cat between two awake ones
    // does not use up a point, and they get 0 and 1. Hatching cats are set aside, because their
    // nests are requested together once their number is known.
    int grown = 0;
    std::vector<CatSave*> hatching;
    for (auto& [id, cat] : pd.catData) {
        if (!cat.unlock) continue;
        if (cat.Hatching)
            hatching.push_back(&cat);
        else if (bornPoint)
            CatBuilder(cat, bornPoint->GetCatPointByIndex(grown++));
    }
    if (bornPoint && !hatching.empty()) {
        // The nests are requested in one call with the full count, and the flag tells whether the
        // save counts exactly one cat. Should the list come back shorter than the count, the
        // remaining cats ask for a nest by their own index.
        auto nests = bornPoint->GetCatNestPoints(static_cast<int>(hatching.size()), pd.catNum == 1);
        for (size_t i = 0; i < hatching.size(); ++i)
            CatBuilder(*hatching[i],
                       i < nests.size() ? nests[i] : bornPoint->GetCatNestPoint(static_cast<int>(i)));
    }
}

void GameManager::OnApplicationQuit() {
    // The date has to be set before the write, or the save would still carry the one from an
    // earlier exit.
    Save().offlineDate = NowText();
    PlayerDataManager::Save();
}

// ---------------------------------------------------------------- building

CatController* GameManager::CatBuilder(CatSave& catsave, const glm::vec3& pos) {
    // A failure on the way returns null before `cats` is touched, so the house goes on without
    // that cat and its record stays in the save.
    const CatBaseInfoExcelItem* row = GetCatBaseInfo(catsave.Id);
    if (!row) {
        Log::Error("cat " + std::to_string(catsave.Id) +
                   " has no row in CatBaseInfoExcelData; it is not built");
        return nullptr;
    }
    // The prefab is chosen by grow state alone. What belongs to this one cat reaches the model
    // through Initialize, with its record and its table row.
    auto prefab = AssetManager::GetCatPrefab<engine::Prefab>(static_cast<CatGrowState>(catsave.growState));
    if (!prefab) return nullptr;
    GameObject* model =
        prefab->Instantiate(catGenerateNode ? catGenerateNode->gameObject() : gameObject()->parent());
    if (!model) return nullptr;
    model->name = "Cat[ID:" + std::to_string(catsave.Id) + "]";
    model->transform().localPosition = pos;
    auto* cat = model->GetComponent<CatController>();
    if (!cat) {
        Log::Error("the cat model " + prefab->DocumentName() + " has no CatController");
        // Without a controller the model could not be registered or driven, so it is removed again
        // instead of being left standing in the scene.
        engine::Object::Destroy(model);
        return nullptr;
    }
    // Initialize comes before registration, so code that walks `cats` meets this cat already set
    // up.
    cat->Initialize(*data, catsave, *row);
    cats.Add(catsave.Id, cat);
    // Toys built earlier could only be announced to the cats present at that time, so a later cat
    // is told here. TellCatsToysExist covers the opposite order.
    if (!GetPlayToyItems().empty()) cat->SetHastPlayToy();
    return cat;
}

// Works in three stages: place the model from its table row, add the component that InteractType
// asks for, then show the item or hide it behind a gift box, as itemsave.unpack says. The item is
// registered in both cases, so `items` also holds those still in their boxes, with an inactive
// model. A missing row or prefab returns null before anything is registered.
GameObject* GameManager::InteractableItemBuilder(ItemSave& itemsave) {
    const auto* table = dataManager ? dataManager->InteractableItemData() : nullptr;
    const InteractableItemExcelItem* row = table ? table->GetExcelItem(itemsave.itemId) : nullptr;
    if (!row) {
        Log::Error("item " + std::to_string(itemsave.itemId) +
                   " has no row in InteractableItemExcelData; it is not built");
        return nullptr;
    }
    auto prefab = AssetManager::LoadInteractableItem<engine::Prefab>(row->ItemName);
    if (!prefab) return nullptr;
    GameObject* model =
        prefab->Instantiate(itemGenerateNode ? itemGenerateNode->gameObject() : gameObject()->parent());
    if (!model) return nullptr;
    model->name = row->ItemName;
    model->transform().localPosition = row->ItemPos;
    model->transform().SetLocalEulerAngles(row->ItemAngle);

    SceneItem* item = nullptr;
    switch (static_cast<SceneItemType>(row->InteractType)) {
        case SceneItemType::InteractWithCat_Skin:
        case SceneItemType::InteractWithCat_Mesk: {
            // Only the items cats use take the common scale; the other kinds keep the scale of
            // their prefab.
            model->transform().localScale = glm::vec3(data->modelScaleCoefficient);
            InteractableBase* animated = nullptr;
            if (row->InteractType == static_cast<int>(SceneItemType::InteractWithCat_Skin))
                animated = model->AddComponent<InteractableItem>();
            else
                animated = model->AddComponent<InteractableNormalItem>();
            // Both fields are assigned again for all kinds after the switch. They are set here as
            // well so that they are in place when Initialize runs.
            animated->itenInfo = row;
            animated->itemBase = model->GetComponent<ItemBase>();
            animated->Initialize(dataManager->GetClipCorrespondencelItemByInteractItemId(itemsave.itemId));
            item = animated;
            break;
        }
        case SceneItemType::InteractWithMouse:
            item = model->AddComponent<MouseInteractItem>();
            break;
        // An InteractType without a case of its own becomes a plain scene item, so `item` is set
        // on each way out of the switch and can be used below without a test.
        case SceneItemType::NoInteraction:
        default:
            item = model->AddComponent<InteractableSceneItem>();
            break;
    }
    item->itenInfo = row;
    item->itemId = itemsave.itemId;
    item->itemType = row->InteractType;
    item->itemBase = model->GetComponent<ItemBase>();

    if (itemsave.unpack) {
        AddItemToDecorate(itemsave.itemId, model);
    } else {
        // The model is complete but stays inactive until OnGiftBoxOpened turns it on. Meanwhile
        // the box stands at ItemPos + ItemOffset.
        model->SetActive(false);
        auto boxPrefab = AssetManager::LoadGift<engine::Prefab>(row->GiftBoxName);
        GameObject* boxObject = boxPrefab ? boxPrefab->Instantiate(gameObject()->parent()) : nullptr;
        // Without a box prefab an empty object takes the name and receives a GiftBox below, so the
        // item still has a box that can report its opening.
        if (!boxObject) boxObject = GameObject::Create(row->GiftBoxName, gameObject()->parent());
        boxObject->transform().localScale = glm::vec3(row->GiftScale);
        auto* box = boxObject->GetComponent<GiftBox>();
        if (!box) box = boxObject->AddComponent<GiftBox>();
        giftBoxs.emplace_back(box);
        item->giftBox = box;
        // The callback runs at some later time, so it captures the id and handles, not raw
        // pointers or the `itemsave` reference. A manager or model destroyed in the meantime is
        // then found to be null when the callback asks for it.
        int32_t itemId = itemsave.itemId;
        engine::Handle<GameObject> modelHandle(model);
        engine::Handle<GameManager> self(this);
        box->RefreshGiftBox(row->ItemPos + row->ItemOffset, row->GiftBoxTextureName,
                            [self, itemId, modelHandle] {
                                if (GameManager* gm = self.Get())
                                    gm->OnGiftBoxOpened(itemId, modelHandle.Get());
                            });
    }

    items.Add(itemsave.itemId, item);
    if (!GetPlayToyItems().empty()) TellCatsToysExist();
    // Item 241 is the entrance to decoration mode.
    if (itemsave.itemId == kDecorateSignId) {
        decorateEnter = model->GetComponent<DecorateEnter>();
        if (!decorateEnter) decorateEnter = model->AddComponent<DecorateEnter>();
    }
    return model;
}

// The order of steps matters. The box pointer is read before the item's handle is reset, because
// the list clean-up and the effect still need it. The box leaves giftBoxs before CheckUnpackItem
// runs, or the guides would still count the box just opened.
void GameManager::OnGiftBoxOpened(int32_t itemId, GameObject* model) {
    PlayerData& pd = Save();
    // Looked up now: the record may have been added to the save after the box was made.
    if (auto it = pd.itemData.find(itemId); it != pd.itemData.end()) it->second.unpack = true;
    SceneItem* item = items.Find(itemId);
    GiftBox* box = item ? item->giftBox.Get() : nullptr;
    if (item) item->giftBox.Reset();
    if (model) model->SetActive(true);
    giftBoxs.erase(std::remove_if(giftBoxs.begin(), giftBoxs.end(),
                                  [box](const engine::Handle<GiftBox>& h) { return !h || h.Get() == box; }),
                   giftBoxs.end());
    CheckUnpackItem();
    if (box && item && item->itenInfo)
        if (auto* effects = EffectManager::getInstance())
            effects->PlayGiftBoxOpenEffect(box->transform().position(),
                                           static_cast<GiftBoxType>(item->itenInfo->GiftBoxType));
    // InteractableItemBuilder enters only unpacked items for decoration, so a boxed one joins the
    // list here, once it is out.
    if (model) AddItemToDecorate(itemId, model);
}

void GameManager::TellCatsToysExist() {
    for (auto& [id, cat] : cats) cat->SetHastPlayToy();
}

void GameManager::GenerateNewItem(int32_t Id) {
    // The live items are checked, not the save. An id that has a record but no model gets through,
    // and its record is reset below so that it arrives boxed like a new item.
    if (items.ContainsKey(Id)) {
        Log::Debug("Id:" + std::to_string(Id) + " has already get!");
        return;
    }
    const auto* table = dataManager ? dataManager->InteractableItemData() : nullptr;
    // Checked before the record is made: the builder would also reject the id, but only after a
    // record for it had entered the save.
    if (!table || !table->GetExcelItem(Id)) {
        Log::Error("item " + std::to_string(Id) +
                   " has no row in InteractableItemExcelData; nothing is given");
        return;
    }
    PlayerData& pd = Save();
    ItemSave& itemsave = pd.itemData[Id];
    itemsave = ItemSave{};
    itemsave.itemId = Id;
    itemsave.unpack = false;
    InteractableItemBuilder(itemsave);
    PlayerDataManager::Save();
}

void GameManager::GenerateNewCat(int32_t Id) {
    const CatBaseInfoExcelItem* row = GetCatBaseInfo(Id);
    if (!row) {
        Log::Error("cat " + std::to_string(Id) + " has no row in CatBaseInfoExcelData; nothing is given");
        return;
    }
    // Has to come before the count is raised, or a repeated call would count the same cat twice.
    if (cats.ContainsKey(Id)) {
        Log::Warning("cat " + std::to_string(Id) + " is already in the house");
        return;
    }
    PlayerData& pd = Save();
    // The raised count is tested again at the end: exactly 2 brings the decoration sign, so it
    // comes with the second cat and not with later ones.
    pd.catNum += 1;
    // InitializePlayerData normally made this record already, locked. The fields of a hatching
    // kitten are all set here, so a record created by this very line works just as well.
    CatSave& cat = pd.catData[Id];
    cat.Id = Id;
    cat.growState = static_cast<int32_t>(CatGrowState::Kitten);
    cat.unlock = true;
    cat.startHatchDt = NowText();
    cat.Hatching = true;
    cat.lastEagerDt = WallClock::Now().ToMinuteString();
    cat.EagerValues = row->InitialEagerValues;

    // The new cat is already marked as hatching and is part of the count, so its nest index is the
    // count less one: with one other cat in its nest the count is 2 and the index 1.
    int hatching = static_cast<int>(std::count_if(
        pd.catData.begin(), pd.catData.end(), [](auto& e) { return e.second.unlock && e.second.Hatching; }));
    glm::vec3 nest = bornPoint ? bornPoint->GetCatNestPoint(hatching - 1) : glm::vec3(0.0f);
    CatBuilder(cat, nest);
    SetCameraToItem(nest + kNewNestCameraOffset);
    PlayerDataManager::Save();
    // The cat shop and the tiny game panel refresh themselves once the interface exists.
    if (pd.catNum == 2) GenerateNewItem(kDecorateSignId);
}

// ---------------------------------------------------------------- queries

CatController* GameManager::GetCatById(int32_t Id) const {
    return cats.Find(Id);
}

// Counts positions in `cats`, hatching cats included, and gives -1 outside the range. The overload
// below counts only cats that are not hatching.
int32_t GameManager::GetCatIdByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= cats.size()) return -1;
    return cats.at(static_cast<size_t>(index)).first;
}

// Clamps the index instead of rejecting it and returns the index really used. With three awake
// cats, 5 gives the third and returns 2, while -1 gives the first and returns 0. When none is
// awake it returns -1 and leaves catId as it was, so the caller must test the result before using
// the id.
int GameManager::GetCatIdByIndex(int index, int32_t& catId) const {
    std::vector<int32_t> awake;
    for (auto& [id, cat] : cats)
        if (!cat->cat || !cat->cat->Hatching) awake.push_back(id);
    if (awake.empty()) return -1;
    int clamped = std::clamp(index, 0, static_cast<int>(awake.size()) - 1);
    catId = awake[static_cast<size_t>(clamped)];
    return clamped;
}

// This is the row's position in the table, not the position in `cats` that GetCatIdByIndex takes,
// so the two are not inverses of each other.
int GameManager::GetCatIndexById(int32_t catId) const {
    if (!catBaseInfo) return -1;
    for (size_t i = 0; i < catBaseInfo->items.size(); ++i)
        if (catBaseInfo->items[i].Id == catId) return static_cast<int>(i);
    return -1;
}

const CatBaseInfoExcelItem* GameManager::GetCatBaseInfo(int32_t catId) const {
    return catBaseInfo ? catBaseInfo->GetExcelItem(catId) : nullptr;
}

std::shared_ptr<engine::Sprite> GameManager::GetCatHeadSprite(int32_t catId) const {
    const auto* row = GetCatBaseInfo(catId);
    return row ? AssetManager::LoadCatIconSprite(row->CatHeadIcon) : nullptr;
}

// Occupied items count as well; GetFreeItemByEager is the query that looks at who is using them.
bool GameManager::HasItem(CatEagerState catEager) const {
    return std::any_of(items.begin(), items.end(),
                       [&](auto& e) { return e.second->GetEagerType() == catEager; });
}

SceneItem* GameManager::GetFreeItemByEager(CatEagerState catEager, const CatController* cat) const {
    for (auto& [id, item] : items) {
        if (item->GetEagerType() != catEager) continue;
        // An item held by the asking cat itself counts as free for it, so a cat can be given the
        // item it already uses. The first match in the order of `items` wins.
        if (!item->HasCatPlay() || item->currentCat.Get() == cat) return item;
    }
    return nullptr;
}

std::vector<SceneItem*> GameManager::GetPlayToyItems() const {
    std::vector<SceneItem*> toys;
    for (auto& [id, item] : items)
        if (item->GetEagerType() == CatEagerState::PlayToy) toys.push_back(item);
    return toys;
}

// Null has two meanings here: no toy has that type, or the first one that has it is taken.
SceneItem* GameManager::GetPlayItemByType(ToyType toyType) const {
    for (SceneItem* toy : GetPlayToyItems())
        if (toy->GetToyType() == toyType) return toy->HasCatPlay() ? nullptr : toy;
    return nullptr;
}

SceneItem* GameManager::GetRandomToy() const {
    std::vector<SceneItem*> free;
    for (SceneItem* toy : GetPlayToyItems())
        if (!toy->HasCatPlay()) free.push_back(toy);
    if (free.empty()) return nullptr;
    // The list size is passed as the upper bound, which relies on RandomInt leaving that bound
    // out. The empty list has to be dealt with before this line.
    return free[static_cast<size_t>(ExtendTools::RandomInt(0, static_cast<int>(free.size())))];
}

// The draw uses the saved number of cats, while `cats` holds only those really built. With catNum
// 3 and two cats built, a draw of 2 finds no cat and returns false; there is no second draw.
bool GameManager::RandomCatJump() {
    int index = ExtendTools::RandomInt(0, Save().catNum);
    if (index < 0 || static_cast<size_t>(index) >= cats.size()) return false;
    return cats.at(static_cast<size_t>(index)).second->CatJumpToCabinet();
}

// Stops at the first bath item, whether or not a cat sits in it, and does nothing when it is
// empty.
void GameManager::SetCatBathOver() {
    for (auto& [id, item] : items) {
        if (item->GetEagerType() != CatEagerState::Bathe) continue;
        if (CatController* cat = item->currentCat.Get()) cat->CatJumpOutBathe();
        return;
    }
}

// Draws points at floor height within the limits taken from the scope markers until one lies at
// least kNavPointClearance from the other cats. The cat named by catId is left out of the test, so
// its own position does not block it. The number of draws is bounded, so the caller gets a point
// even in a crowded house.
glm::vec3 GameManager::GetRandowNavPoint(int32_t catId) const {
    glm::vec3 p(0.0f);
    for (int draw = 0; draw < kMaxNavPointDraws; ++draw) {
        p = glm::vec3(ExtendTools::RandomFloat(scopeLimitX), 0.0f, ExtendTools::RandomFloat(scopeLimitZ));
        bool crowded = std::any_of(cats.begin(), cats.end(), [&](auto& e) {
            return e.first != catId &&
                   glm::distance(e.second->transform().position(), p) < kNavPointClearance;
        });
        if (!crowded) return p;
    }
    Log::Debug("GetRandowNavPoint: no point clear of the other cats; taking the last one drawn");
    return p;
}

// ---------------------------------------------------------------- camera and gift boxes

engine::Camera* GameManager::MainCamera() const {
    // The camera is looked up only while the handle is empty. SwitchMainCamera gains from this: it
    // can turn the camera back on through the handle without having to find it while it is
    // inactive.
    if (!mainCamera_) mainCamera_ = engine::Camera::main();
    return mainCamera_.Get();
}

void GameManager::SetCameraToItem(const glm::vec3& pos) {
    if (cameraController) cameraController->MoveToTarget(pos);
}

// Picks at random among the boxes that still exist. With none left the camera stays where it is.
void GameManager::SetCameraToUnPackItem() {
    std::vector<GiftBox*> boxes;
    for (auto& h : giftBoxs)
        if (GiftBox* b = h.Get()) boxes.push_back(b);
    if (boxes.empty()) return;
    GiftBox* box = boxes[static_cast<size_t>(ExtendTools::RandomInt(0, static_cast<int>(boxes.size())))];
    SetCameraToItem(box->transform().position());
}

bool GameManager::IsInCameraView(const engine::Transform& tsf) const {
    engine::Camera* camera = MainCamera();
    if (!camera) return false;
    // The direction is tested before the projection, because a point behind the camera can also
    // land between 0 and 1 in the viewport. The length test comes before normalize, which would
    // divide by zero for a point at the camera's own position.
    glm::vec3 to = tsf.position() - camera->transform().position();
    if (glm::length(to) <= 0.0f || glm::dot(camera->transform().forward(), glm::normalize(to)) <= 0.0f)
        return false;
    glm::vec3 v = camera->WorldToViewportPoint(tsf.position());
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

void GameManager::CheckUnpackItem() {
    // Empty handles go first, because the loop below uses each handle without testing it.
    giftBoxs.erase(std::remove_if(giftBoxs.begin(), giftBoxs.end(), [](auto& h) { return !h; }),
                   giftBoxs.end());
    if (giftBoxs.empty()) {
        ShowGiftGuides(false, false);
        return;
    }
    leftBox.clear();
    rightBox.clear();
    engine::Camera* camera = MainCamera();
    float cameraX = camera ? camera->transform().position().x : 0.0f;
    // A box in view needs no guide. The others are sorted by the camera's x: with the camera at 2,
    // a box at 5 goes to the left list and one at -1 to the right. The lists are kept for
    // CameraGuideToTarget.
    for (auto& h : giftBoxs) {
        if (IsInCameraView(h->transform())) continue;
        // The camera looks towards -z, so greater x is on the left of the screen.
        (h->transform().position().x > cameraX ? leftBox : rightBox).push_back(h);
    }
    ShowGiftGuides(!leftBox.empty(), !rightBox.empty());
}

void GameManager::ShowGiftGuides(bool left, bool right) {
    // The flags are stored before the panel is looked up, so they are right even when there is no
    // interface to show them.
    leftGuideShown_ = left;
    rightGuideShown_ = right;
    UIManager* ui = UIManager::getInstance();
    if (!ui || !ui->normalPanel) return;
    ui->normalPanel->SwitchGiftGuide_Left(left);
    ui->normalPanel->SwitchGiftGuide_Right(right);
}

// Moves to the nearest box on the chosen side. Boxes on the left have a greater x than the camera,
// so the smallest is nearest: of 5 and 9 it takes 5. On the right it is the greatest: of -3 and -8
// it takes -3.
void GameManager::CameraGuideToTarget(bool left) {
    const auto& boxes = left ? leftBox : rightBox;
    bool found = false;
    float x = 0.0f;
    for (auto& h : boxes) {
        // The lists date from the last CheckUnpackItem, so a box in them may be gone by now.
        if (!h) continue;
        float bx = h->transform().position().x;
        if (!found || (left ? bx < x : bx > x)) x = bx;
        found = true;
    }
    if (found) SetCameraToItem({x, 0.0f, 0.0f});
}

void GameManager::SwitchMainCamera(bool show) {
    if (engine::Camera* camera = MainCamera()) camera->gameObject()->SetActive(show);
}

// ---------------------------------------------------------------- dress and decoration

void GameManager::SetCatDress(int32_t catId) {
    CatController* cat = GetCatById(catId);
    if (!cat) return;
    cat->SetCatDress();
    SetCameraToItem(cat->transform().position());
}

const DecorateItemInfoExcelItem* GameManager::GetDecorateInfo(int32_t id) const {
    for (auto& [key, row] : decorates)
        if (key == id) return row;
    return nullptr;
}

// Takes an item in only when some decoration row names it and its model carries a
// DecorateItemBase. The match is on the row's ItemId, which is a different number from the row's
// own Id.
void GameManager::AddItemToDecorate(int32_t itemId, GameObject* item) {
    if (!decorateInfo || !item) return;
    bool decorated = std::any_of(decorateInfo->items.begin(), decorateInfo->items.end(),
                                 [&](const DecorateItemInfoExcelItem& row) { return row.ItemId == itemId; });
    if (!decorated) return;
    if (auto* decorate = item->GetComponentInChildren<DecorateItemBase>(true))
        decorateItems.push_back(decorate);
}

// The argument is compared with decorateId, so a decoration id is expected here, not the id of an
// item. The loop goes on after a match, so objects sharing the id change together. Nothing is
// written to the save.
void GameManager::SwtichItemSkin(int32_t itemId, int index) {
    for (DecorateItemBase* d : decorateItems)
        if (d->decorateId == itemId) d->DecorateItem(index);
}

// Puts the stored variant back on the decorations. SwitchDecorateState calls it on closing, so a
// variant that was shown through SwtichItemSkin but not stored does not stay on display. A
// decoration without a record is left as it is.
void GameManager::SetAllItemSkin() {
    const PlayerData& pd = Save();
    for (DecorateItemBase* d : decorateItems)
        if (auto it = pd.decorateData.find(d->decorateId); it != pd.decorateData.end())
            d->DecorateItem(it->second.decorateIndex);
}

void GameManager::SwitchCatLayer(bool show) {
    int layer = engine::LayerMask::NameToLayer(show ? "Decorate" : "Cat");
    // A negative index means the layer name is unknown; the cats then keep the layer they have.
    if (layer < 0) return;
    for (auto& [id, cat] : cats) SetLayerRecursively(cat->gameObject(), layer);
}

void GameManager::AddSceneDecorations() {
    // The house's own walls, floor, curtains and furniture; placed items join when unpacked.
    std::vector<DecorateItemBase*> found;
    for (auto& root : gameObject()->scene()->GetRootGameObjects())
        for (DecorateItemBase* d : root->GetComponentsInChildren<DecorateItemBase>(true))
            if (!IsUnder(d->gameObject(), itemGenerateNode)) found.push_back(d);
    // Only objects not yet in the list are added, so running this again does not enter a
    // decoration twice.
    for (DecorateItemBase* d : found)
        if (std::find(decorateItems.begin(), decorateItems.end(), d) == decorateItems.end())
            decorateItems.push_back(d);
}

void GameManager::SwitchDecorateState(bool open) {
    // A call that asks for the current state ends here. Past this line the layers, interface,
    // sign, rubbish, cats and boxes follow `open` in both directions, so opening and closing
    // mirror each other; the skins are set on closing alone.
    if (open == decorating_) return;
    decorating_ = open;
    SwitchCatLayer(open);
    if (UIManager* ui = UIManager::getInstance()) ui->SwitchDecorateUI(open);
    if (DecorateEnter* sign = decorateEnter.Get()) sign->SwitchSignObj(!open);
    if (RubbishManager* rubbish = RubbishManager::getInstance()) {
        rubbish->SwitchRubbishLayer(open);
        // Rubbish is out of sight while the player restyles the house.
        if (rubbish->rubbishParent) rubbish->rubbishParent->gameObject()->SetActive(!open);
    }
    for (auto& [id, cat] : cats) cat->SwitchCatStay(open);
    for (auto& h : giftBoxs)
        if (GiftBox* box = h.Get()) box->gameObject()->SetActive(!open);
    if (!open) SetAllItemSkin();
}

// ---------------------------------------------------------------- tiny games

void GameManager::OpenTinyGame(int index) {
    if (index == -1) return;
    // One game at a time: a second tap while a game loads or runs would load its scene twice.
    if (tinyGameOpen_) {
        Log::Warning("tiny game scene " + std::to_string(index) + " not opened: scene " +
                     std::to_string(tinyGameIndex) + " is open");
        return;
    }
    // The scene is checked before any state changes, so a bad index leaves the sounds, the save
    // and the open flag as they were.
    std::string scene = engine::SceneManager::NameOfBuildIndex(index);
    if (scene.empty() || !engine::SceneManager::CanLoad(scene)) {
        Log::Error("tiny game scene " + std::to_string(index) + " does not exist; nothing opened");
        return;
    }
    // Set before the load begins, because loading spans several frames and a second tap may come
    // in between. If no load operation comes back, the flag is cleared again so that a later
    // attempt is not refused.
    tinyGameOpen_ = true;
    tinyGameIndex = index;
    SoundManager::getInstance()->CloseAllSound();
    PlayerData& pd = Save();
    if (pd.waterPark.firstEnterWP) pd.waterPark.firstEnterWP = false;
    PlayerDataManager::Save();
    // Additive loading keeps the house scene and this manager alive beneath the game, so
    // ExitTinyGame only has to unload the game's scene.
    auto load = engine::SceneManager::LoadSceneAsync(index, engine::LoadSceneMode::Additive);
    if (!load) {
        tinyGameOpen_ = false;
        return;
    }
    StartRoutine(ShowTinyGameWhenLoaded(load));
}

// Camera and interface stay on until the scene is loaded, so the house remains in view during the
// wait instead of an empty screen.
engine::Routine GameManager::ShowTinyGameWhenLoaded(std::shared_ptr<engine::AsyncOperation> load) {
    while (!load->isDone) co_await engine::NextFrame{};
    SwitchMainCamera(false);
    if (UIMgr) UIMgr->SetActive(false);
}

void GameManager::ExitTinyGame() {
    SwitchMainCamera(true);
    if (UIMgr) UIMgr->SetActive(true);
    std::string scene = engine::SceneManager::NameOfBuildIndex(tinyGameIndex);
    // Only the unloading depends on an open game. The rest runs either way, so a call without one
    // just brings back the house's camera, interface and music.
    if (tinyGameOpen_ && !scene.empty()) engine::SceneManager::UnloadSceneAsync(scene);
    tinyGameOpen_ = false;
    SetCameraToUnPackItem();
    PlayerData& pd = Save();
    pd.showBuyCat = true;
    PlayerDataManager::Save();
    // Back from a first game the shop, care and daily buttons appear; a game may have paid coins.
    if (UIManager* ui = UIManager::getInstance()) {
        ui->SwitchBuyCatBtn();
        ui->SwitchUIRoot(true);
        ui->RefreshCoin();
        if (ui->tinyGamePanel) ui->OnPanelHideEvent(ui->tinyGamePanel);
    }
    // Closing every sound also ended the sea when the game opened: it comes back with the music.
    SoundManager::getInstance()->CloseAllSound();
    PlayHouseSounds();
}

int32_t GameManager::TinyGameGetGold(int oldStar, int newStar) {
    Log::Debug("oldStar:" + std::to_string(oldStar) + ",newStar:" + std::to_string(newStar));
    // A win below the first star pays nothing; ratings outside the table are held to its edges.
    if (newStar < 1) return 0;
    // The row is the old rating from 0 to 3 and the column the new rating less one. Going from 1
    // star to 3 pays goldArr[1][2], and an old rating of 5 is held to row 3.
    int row = std::clamp(oldStar, 0, 3);
    int column = std::clamp(newStar, 1, 3) - 1;
    int32_t amount = goldArr[static_cast<size_t>(row)][static_cast<size_t>(column)];
    CoinManager::AddCoins(amount);
    return amount;
}

// ---------------------------------------------------------------- every frame

void GameManager::Update() {
    // Cats are checked against each other, so with one cat or none there is nothing to do.
    if (cats.size() <= 1) return;
    // Two passes are needed: the list must hold all moving cats before the first CheckCat reads
    // it. Each cat finds its own transform in the list too. With a single cat moving the second
    // pass is skipped.
    for (auto& [id, cat] : cats)
        if (cat->CatMoveState()) catTsfLists.push_back(&cat->transform());
    if (catTsfLists.size() > 1)
        for (auto& [id, cat] : cats)
            if (cat->CatMoveState()) cat->CheckCat(catTsfLists);
    // The list holds raw pointers and is a member, so it is emptied at the end of the pass;
    // otherwise the next frame would add the same cats again and might meet one that is gone.
    catTsfLists.clear();
}

// Each reference may be absent, because its users test it or fall back: without itemGenerateNode,
// for example, items go under this object's parent, and a missing dataManager is found or added in
// InitializeGameData.
void GameManager::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "cameraController", cameraController);
    ctx.ReadRef(f, "dataManager", dataManager);
    ctx.ReadRef(f, "UIMgr", UIMgr);
    ctx.ReadRef(f, "catGenerateNode", catGenerateNode);
    ctx.ReadRef(f, "itemGenerateNode", itemGenerateNode);
    ctx.ReadRef(f, "bornPoint", bornPoint);
    ctx.ReadList(f, "scopePoint", scopePoint);
}
