/*
 * Checks the house manager against the real Home scene: what a start adds to the save record and
 * builds from it, and how items, cats, gift boxes, the camera, decoration mode, small games and
 * the dress room act on it. The usual path is to start the house, edit the record, store it and
 * start again, since a start turns the record into objects. Save() is the shared in-memory record;
 * Restart drops it and reads the store, so an edit that was not stored is lost. Scene loads, boxes
 * and camera moves take frames, so tests step the loop by hand.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <glm/gtc/epsilon.hpp>

#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Button.h"
#include "game/cats/BornPoint.h"
#include "game/cats/CatController.h"
#include "game/cats/CatSkinController.h"
#include "game/cats/GameManager.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/DecorateItemInfoExcelData.h"
#include "game/foundation/EffectManager.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/home/CameraController.h"
#include "game/home/DecorateEnter.h"
#include "game/home/DecorateItemBase.h"
#include "game/home/GiftBox.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/home/RubbishManager.h"
#include "game/home/SceneItem.h"
#include "game/ui/DressManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UINormalPanel.h"

using namespace engine;

namespace {

// Times written out further down, such as 18:05 for a minute stamp, follow from this clock, and
// kToday is its date part, so the two change together.
const char* const kNow = "2024-03-07 18:05:09";
const char* const kToday = "2024-03-07";

// The Home scene over a fresh save store in a temporary folder, at a fixed local time.
class GameManagerTest : public ::testing::Test {
protected:
    // The store path and the clock are set before the record is reset, so that the next read of
    // the record comes from the empty folder and sees the fixed time. The scene loader and
    // component kinds have to be registered before LoadScene can build Home from its document.
    void SetUp() override {
        FrameLoop::Reset();
        Input::Reset();
        char pattern[] = "/tmp/purrhaven-home-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        PreferenceStore::SetDefaultPath((dir_ / "prefs.sqlite3").string());
        WallClock::SetInjected(*DateTime::Parse(kNow));
        PlayerDataManager::Reset();
        Random::Seed(7);
        RegisterRenderComponents();
        RegisterHomeComponents();
        RegisterCatComponents();
        RegisterFoundationComponents();
        InstallSceneDocumentLoader();
        oldLevel_ = Log::GetLevel();
        Log::SetLevel(LogLevel::Debug);
        oldSink_ = Log::SetSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The sink goes first: its lambda holds this fixture and writes to log_, which is gone
        // once the test ends. The folder is removed last, after the store path has been pointed
        // away from it.
        Log::SetSink(oldSink_);
        Log::SetLevel(oldLevel_);
        FrameLoop::Reset();
        PlayerDataManager::Reset();
        WallClock::UseSystemClock();
        PreferenceStore::SetDefaultPath("");
        std::filesystem::remove_all(dir_);
    }

    // Loads the house and runs its first frame (the manager's start-up).
    GameManager* StartHouse() {
        // Clears what an earlier start left running, so that a test can start the house more than
        // once. One frame is enough for the manager's start-up; the result is null if the scene
        // does not load.
        FrameLoop::Reset();
        if (!SceneManager::LoadScene("Home")) return nullptr;
        FrameLoop::Step(1.0f / 60.0f);
        return GameManager::getInstance();
    }
    // A new start of the process on the stored record.
    GameManager* Restart() {
        FrameLoop::Reset();
        // Drops the record in memory so that the start reads the stored one. Callers store their
        // edits first and fetch Save() anew afterwards.
        PlayerDataManager::Reset();
        return StartHouse();
    }
    static PlayerData& Save() { return PlayerDataManager::playerData(); }
    static glm::vec3 Child(Transform* parent, int i) { return parent->GetChild(i)->position(); }
    bool Logged(const std::string& part) const {
        for (auto& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Owned, grown cats `ids` besides the first, as if bought and hatched earlier.
    void OwnGrownCats(std::initializer_list<int> ids) {
        // lastEagerDt is set to the present minute so that the needs have no time to catch up. Cat
        // 1 is grown as well and counted on top: {2, 3} gives catNum 3, and an empty list leaves
        // cat 1 as the one grown cat.
        PlayerData& pd = Save();
        for (int id : ids) {
            pd.catData[id].unlock = true;
            pd.catData[id].Hatching = false;
            pd.catData[id].lastEagerDt = "2024-03-07 18:05";
        }
        pd.catData[1].Hatching = false;
        pd.catNum = static_cast<int>(ids.size()) + 1;
        PlayerDataManager::Save();
    }

    std::filesystem::path dir_;
    std::vector<std::string> log_;
    Log::Sink oldSink_;
    LogLevel oldLevel_ = LogLevel::Info;
};

TEST_F(GameManagerTest, TheFirstStartOwnsOneHatchingCatAndTopsUpTheRecord) {
    GameManager* gm = StartHouse();
    ASSERT_NE(gm, nullptr);
    PlayerData& pd = Save();
    auto cats = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    ASSERT_EQ(pd.catData.size(), cats->items.size());
    for (const auto& row : cats->items) {
        const CatSave& c = pd.catData.at(row.Id);
        bool first = &row == &cats->items.front();
        EXPECT_EQ(c.unlock, first) << row.Id;
        EXPECT_EQ(c.Hatching, first) << row.Id;
        EXPECT_EQ(c.growState, 0);
        EXPECT_EQ(c.EagerValues, std::optional(row.InitialEagerValues));
    }
    EXPECT_EQ(pd.catData.at(cats->items.front().Id).startHatchDt, kNow);
    EXPECT_EQ(pd.catNum, 1);

    ASSERT_EQ(gm->cats.size(), 1u);
    CatController* first = gm->cats.at(0).second;
    EXPECT_EQ(first->gameObject()->name, "Cat[ID:1]");
    EXPECT_TRUE(glm::all(
        glm::epsilonEqual(first->transform().position(), Child(gm->bornPoint->catNestPointParent, 0), 1e-4f)))
        << "the very first nest stands at nest place 0";

    ASSERT_EQ(pd.dailyData.size(), 7u);
    // A fresh week opens one day: index 0 carries today's date and can be claimed, the six after
    // it stay shut.
    EXPECT_EQ(pd.dailyData[0].canClickDate, std::optional<std::string>(kToday));
    EXPECT_TRUE(pd.dailyData[0].canClick);
    for (size_t i = 1; i < 7; ++i) EXPECT_FALSE(pd.dailyData[i].canClick);
    ASSERT_EQ(pd.miniGameData.size(), 4u);
    for (int id = 0; id < 4; ++id) EXPECT_EQ(pd.miniGameData.at(id).miniGameId, id);

    auto dresses = DataAssetManager::LoadAsset<CatDressExcelData>();
    ASSERT_EQ(pd.dressData.size(), dresses->items.size());
    // unlock means owned here: type 0 is owned from the start. lockState of the decorations runs
    // the other way, true for a look still locked, so there type 0 gives false.
    for (const auto& row : dresses->items)
        EXPECT_EQ(pd.dressData.at(row.Id).unlock, row.DressUnlockType == 0);
    auto decorations = DataAssetManager::LoadAsset<DecorateItemInfoExcelData>();
    for (const auto& row : decorations->items) {
        const auto& locks = *pd.decorateData.at(row.Id).lockState;
        ASSERT_EQ(locks.size(), row.ItemUnlockTypeArr.size());
        for (size_t j = 0; j < locks.size(); ++j) EXPECT_EQ(locks[j], row.ItemUnlockTypeArr[j] != 0);
    }

    // It was saved: a new start reads the same record and builds the same single cat.
    gm = Restart();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(Save().catNum, 1);
    EXPECT_EQ(gm->cats.size(), 1u);
}

// The run ended after the hatch press but before the water bowl arrived, and in another record after
// the first drink but before the food bowl: each missing bowl arrives at the next start, in its box,
// and only once.
TEST_F(GameManagerTest, BowlsThatNeverArrivedComeAtTheNextStartInTheirBoxes) {
    ASSERT_NE(StartHouse(), nullptr);
    // Ends the hatching in the record alone, without the step that hands over the water bowl, so
    // the next start finds a grown cat and no item 214.
    Save().catData[1].Hatching = false;
    PlayerDataManager::Save();
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(Save().itemData.count(214), 1u);
    EXPECT_FALSE(Save().itemData.at(214).unpack);
    EXPECT_EQ(Save().itemData.count(215), 0u) << "no need was satisfied yet";
    EXPECT_EQ(gm->giftBoxs.size(), 1u);

    // False says that the first need has been satisfied, the moment at which the food bowl is due,
    // so the next start has to give item 215.
    Save().firshDrink = false;
    PlayerDataManager::Save();
    gm = Restart();
    EXPECT_EQ(Save().itemData.count(215), 1u);
    EXPECT_EQ(gm->giftBoxs.size(), 2u);
    gm = Restart();
    EXPECT_EQ(gm->giftBoxs.size(), 2u) << "given once";
    EXPECT_EQ(gm->items.size(), 2u);
}

// A dress the player owns stays owned when the table grew or a record went missing.
TEST_F(GameManagerTest, TheDressTopUpAddsOnlyMissingRecords) {
    ASSERT_NE(StartHouse(), nullptr);
    auto dresses = DataAssetManager::LoadAsset<CatDressExcelData>();
    ASSERT_GE(dresses->items.size(), 2u);
    const auto& last = dresses->items.back();
    PlayerData& pd = Save();
    // One row is owned beyond what the table grants and another is removed, so a top-up that
    // rebuilt the list would lose the first and one that skipped it would lack the second. At
    // least two rows keep them apart.
    pd.dressData.at(last.Id).unlock = true;
    pd.dressData.erase(dresses->items.front().Id);
    PlayerDataManager::Save();
    Restart();
    EXPECT_EQ(Save().dressData.size(), dresses->items.size());
    EXPECT_TRUE(Save().dressData.at(last.Id).unlock) << "the owned dress is kept";
    EXPECT_EQ(Save().dressData.at(dresses->items.front().Id).unlock,
              dresses->items.front().DressUnlockType == 0);
}

TEST_F(GameManagerTest, ASecondCatNestsAtPlaceOneAndBringsTheDecorationSignInABox) {
    ASSERT_NE(StartHouse(), nullptr);
    OwnGrownCats({});
    // Without this entry the start would send the bowl to the grown cat in a box, and the count of
    // one box further down would be two.
    Save().itemData[214] = ItemSave{214, 0, true};  // the grown cat's water bowl, unpacked long ago
    PlayerDataManager::Save();
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(gm->GetCatById(1)->transform().position(),
                                           gm->bornPoint->GetCatPointByIndex(0), 1e-4f)));

    // One call raises catNum, marks the cat as hatching from now, builds it at the nest place
    // after the first and, as the house now has two cats, hands over item 241.
    gm->GenerateNewCat(2);
    PlayerData& pd = Save();
    EXPECT_EQ(pd.catNum, 2);
    EXPECT_TRUE(pd.catData.at(2).unlock);
    EXPECT_TRUE(pd.catData.at(2).Hatching);
    EXPECT_EQ(pd.catData.at(2).startHatchDt, kNow);
    EXPECT_EQ(pd.catData.at(2).lastEagerDt, "2024-03-07 18:05");
    ASSERT_NE(gm->GetCatById(2), nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(gm->GetCatById(2)->transform().position(),
                                           Child(gm->bornPoint->catNestPointParent, 1), 1e-4f)));

    ASSERT_TRUE(pd.itemData.count(241));
    EXPECT_FALSE(pd.itemData.at(241).unpack);
    SceneItem* sign = gm->items.Find(241);
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->gameObject()->activeSelf()) << "it waits in its box";
    ASSERT_TRUE(sign->giftBox);
    ASSERT_EQ(gm->giftBoxs.size(), 1u);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(sign->giftBox->transform().position(),
                                           sign->itenInfo->ItemPos + sign->itenInfo->ItemOffset, 1e-4f)));

    bool callerRan = false;
    sign->giftBox->OpenGiftBox([&] { callerRan = true; });
    EXPECT_FALSE(callerRan) << "the box opens for half a second first";
    // 40 frames of 1/60 s are 0.67 s, past the half second the box takes. Then the callback runs,
    // the item is marked unpacked and shown, and the box leaves both the item and giftBoxs.
    for (int i = 0; i < 40; ++i) engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_TRUE(callerRan);
    EXPECT_TRUE(pd.itemData.at(241).unpack);
    EXPECT_TRUE(sign->gameObject()->activeSelf());
    EXPECT_FALSE(sign->giftBox);
    EXPECT_TRUE(gm->giftBoxs.empty());

    gm->GenerateNewItem(241);
    EXPECT_TRUE(Logged("Id:241 has already get!"));
    gm->GenerateNewItem(999);
    EXPECT_FALSE(pd.itemData.count(999)) << "an id without a table row is not given";
}

// Stands in for the bath's decoration look (the decoration mode's own kinds come later).
class TestDecoration : public DecorateItemBase {
public:
    // Stays -1 until the first DecorateItem call, so an untouched look cannot pass for index 0.
    int shown = -1;
    void DecorateItem(int index) override { shown = index; }
    int LookCount() const override { return 3; }
};

TEST_F(GameManagerTest, OpeningACoinBoxPlaysItsEffectAndTheItemJoinsTheDecorations) {
    ASSERT_NE(StartHouse(), nullptr);
    Save().itemData[210] = ItemSave{210, 0, false};  // the bath tub: gift box type 1, decoration 402
    Save().decorateData[402].decorateIndex = 2;
    PlayerDataManager::Save();
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    SceneItem* bath = gm->items.Find(210);
    ASSERT_NE(bath, nullptr);
    // Added while the bath is still boxed; the house picks it up when the box opens, which is when
    // the item's decorations join the list.
    auto* look = bath->gameObject()->AddComponent<TestDecoration>();
    look->decorateId = 402;
    // The house's own walls, floor, curtains and cabinet are there from the start.
    const size_t houseOwn = gm->decorateItems.size();
    EXPECT_EQ(std::count(gm->decorateItems.begin(), gm->decorateItems.end(), look), 0)
        << "boxed items are no decoration yet";
    // Read now, since the box is taken from the item once it has opened.
    glm::vec3 boxAt = bath->giftBox->transform().position();

    bath->giftBox->OpenGiftBox();
    for (int i = 0; i < 40; ++i) engine::FrameLoop::Step(1.0f / 60.0f);
    auto* effects = EffectManager::getInstance();
    ASSERT_NE(effects, nullptr);
    ASSERT_GE(effects->giftBoxOpenEffects.size(), 2u);
    // The gift box type picks the effect by index: the bath has type 1, so entry 1 plays and entry
    // 0 stays still.
    ParticleSystem* coinEffect = effects->giftBoxOpenEffects[1].Get();
    ASSERT_NE(coinEffect, nullptr);
    EXPECT_TRUE(coinEffect->isPlaying());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(coinEffect->transform().position(), boxAt, 1e-4f)));
    EXPECT_FALSE(effects->giftBoxOpenEffects[0]->isPlaying());
    ASSERT_EQ(gm->decorateItems.size(), houseOwn + 1);
    EXPECT_EQ(gm->decorateItems.back(), look);
    gm->SetAllItemSkin();
    EXPECT_EQ(look->shown, 2) << "the saved look";
    gm->SwtichItemSkin(402, 1);
    EXPECT_EQ(look->shown, 1);
}

TEST_F(GameManagerTest, SavedIdsWithoutTableRowsAreNamedAndKeptButNotBuilt) {
    ASSERT_NE(StartHouse(), nullptr);
    Save().itemData[999] = ItemSave{999, 0, true};
    // A valid item beside the two unknown ids shows whether the build goes on past them.
    Save().itemData[214] = ItemSave{214, 0, true};
    CatSave stray;
    stray.Id = 77;
    stray.unlock = true;
    Save().catData[77] = stray;
    PlayerDataManager::Save();
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(Logged("item 999 has no row in InteractableItemExcelData"));
    EXPECT_TRUE(Logged("cat 77 has no row in CatBaseInfoExcelData"));
    EXPECT_NE(gm->items.Find(214), nullptr) << "the rest of the house is built";
    EXPECT_EQ(gm->items.Find(999), nullptr);
    EXPECT_EQ(gm->GetCatById(77), nullptr);
    EXPECT_TRUE(Save().itemData.count(999)) << "nothing of the record is dropped";
    EXPECT_TRUE(Save().catData.count(77));
}

TEST_F(GameManagerTest, OneMoreDailyRewardOnEachNewDayOfPlay) {
    PlayerData& pd = Save();
    // Two days were opened earlier, indexes 0 and 1, and neither carries today's date. The start
    // therefore opens the first unset one, index 2, and no more than that however many days have
    // passed.
    pd.dailyData.assign(7, DailyRewardSave{});
    pd.dailyData[0] = {true, true, std::string("2024-03-01")};
    pd.dailyData[1] = {false, true, std::string("2024-03-04")};
    pd.dailyData[2].canClickDate = std::string();  // empty text counts as unset
    PlayerDataManager::Save();
    ASSERT_NE(StartHouse(), nullptr);
    EXPECT_EQ(Save().dailyData[2].canClickDate, std::optional<std::string>(kToday));
    EXPECT_TRUE(Save().dailyData[2].canClick);
    EXPECT_FALSE(Save().dailyData[3].canClickDate);

    ASSERT_NE(Restart(), nullptr);  // the same day again
    EXPECT_EQ(Save().dailyData[2].canClickDate, std::optional<std::string>(kToday));
    EXPECT_FALSE(Save().dailyData[3].canClickDate);
    EXPECT_FALSE(Save().dailyData[3].canClick);
}

TEST_F(GameManagerTest, ARandomFloorPointKeepsAMetreFromTheOtherCats) {
    ASSERT_NE(StartHouse(), nullptr);
    OwnGrownCats({2, 3});
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    // A small floor with another cat standing in its middle: most draws land too near it.
    gm->scopeLimitX = {0.0f, 2.0f};
    gm->scopeLimitZ = {0.0f, 2.0f};
    CatController* me = gm->GetCatById(1);
    gm->GetCatById(2)->transform().SetPosition({1, 0, 1});
    gm->GetCatById(3)->transform().SetPosition({20, 0, 20});
    me->transform().SetPosition({1, 0, 1.2f});  // its own place does not count
    bool crowdedDrawSeen = false;
    // The circle of 1 m around (1, 1) covers 3.14 of the floor's 4 square metres, so points come
    // from the corners that are left. 200 calls make it very unlikely that a draw which ignored
    // the distance would go unnoticed.
    for (int i = 0; i < 200; ++i) {
        glm::vec3 p = gm->GetRandowNavPoint(1);
        EXPECT_GE(glm::distance(p, glm::vec3(1, 0, 1)), 1.0f);
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.z >= 0 && p.z <= 2 && p.y == 0);
        // A point can be near its own cat and still far enough from the other: (1.9, 1.5) is 1.03
        // from (1, 1) but 0.95 from (1, 1.2).
        crowdedDrawSeen = crowdedDrawSeen || glm::distance(p, glm::vec3(1, 0, 1.2f)) < 1.0f;
    }
    EXPECT_TRUE(crowdedDrawSeen) << "near its own cat is fine";
}

TEST_F(GameManagerTest, CatsByIndexSkipHatchingCatsAndClampTheIndex) {
    ASSERT_NE(StartHouse(), nullptr);
    OwnGrownCats({3, 4});
    // Cat 2 is left hatching between grown ones, so counting all cats and counting grown cats give
    // different indexes.
    Save().catData[2].unlock = true;
    Save().catData[2].Hatching = true;
    PlayerDataManager::Save();
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->cats.size(), 4u);
    int32_t id = -1;
    // Returns the index actually used and writes the cat's id to the second argument. The grown
    // cats are 1, 3 and 4, so 7 is clamped to 2, cat 4, and -3 to 0, cat 1.
    EXPECT_EQ(gm->GetCatIdByIndex(7, id), 2);
    EXPECT_EQ(id, 4);
    EXPECT_EQ(gm->GetCatIdByIndex(-3, id), 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(gm->GetCatIdByIndex(1, id), 1);
    EXPECT_EQ(id, 3) << "cat 2 is still hatching";
    EXPECT_EQ(gm->GetCatIdByIndex(9), -1);
    // This index counts the hatching cat too: cat 4 is fourth of 1, 2, 3, 4, hence 3 here but 2
    // above. The two kinds of index cannot be mixed.
    EXPECT_EQ(gm->GetCatIndexById(4), 3);
    EXPECT_EQ(gm->GetCatIndexById(99), -1);
}

TEST_F(GameManagerTest, ItemQueriesFollowTheRegistryAndTheCatsOnItems) {
    ASSERT_NE(StartHouse(), nullptr);
    OwnGrownCats({2});
    for (int id : {214, 216, 230, 232, 235}) Save().itemData[id] = ItemSave{id, 0, true};
    PlayerDataManager::Save();
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    CatController* tom = gm->GetCatById(1);
    CatController* kit = gm->GetCatById(2);

    EXPECT_TRUE(gm->HasItem(CatEagerState::Drink));
    EXPECT_FALSE(gm->HasItem(CatEagerState::Bathe));
    EXPECT_EQ(gm->GetFreeItemByEager(CatEagerState::Drink, tom)->itemId, 214);
    // An item is free for a cat when no cat or that same cat holds it, so this one entry makes 214
    // taken for tom and still free for kit.
    gm->items.Find(214)->currentCat = kit;
    EXPECT_EQ(gm->GetFreeItemByEager(CatEagerState::Drink, tom)->itemId, 216) << "214 is taken";
    EXPECT_EQ(gm->GetFreeItemByEager(CatEagerState::Drink, kit)->itemId, 214) << "its own is free for it";
    gm->items.Find(216)->currentCat = kit;
    EXPECT_EQ(gm->GetFreeItemByEager(CatEagerState::Drink, tom), nullptr);

    EXPECT_EQ(gm->GetPlayToyItems().size(), 3u);
    EXPECT_EQ(gm->GetPlayItemByType(ToyType::Disk)->itemId, 232);
    gm->items.Find(232)->currentCat = kit;
    EXPECT_EQ(gm->GetPlayItemByType(ToyType::Disk), nullptr) << "the disk is in use";
    EXPECT_EQ(gm->GetPlayItemByType(ToyType::Claw), nullptr) << "no claw post in the house";
    gm->items.Find(230)->currentCat = tom;
    // The draw is random, so one call could hit 235 by luck; twenty in a row show that 230 and 232
    // are left out.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(gm->GetRandomToy()->itemId, 235) << "the only free toy";
    gm->items.Find(235)->currentCat = tom;
    EXPECT_EQ(gm->GetRandomToy(), nullptr);
}

TEST_F(GameManagerTest, StarsPayByTheTableAndAnOrderlyQuitWritesTheOfflineTime) {
    GameManager* gm = StartHouse();
    ASSERT_NE(gm, nullptr);
    // Rows are the stars held before, 0 to 3, and columns the stars just won, 1 to 3. Going from 1
    // star to 3 pays table[1][2] = 6, and winning 3 again pays 1. TinyGameGetGold returns the sum
    // and adds it to the balance, so coins is carried along.
    const int table[4][3] = {{3, 3, 10}, {1, 3, 6}, {1, 1, 6}, {1, 1, 1}};
    int coins = Save().coin;
    for (int oldStar = 0; oldStar < 4; ++oldStar)
        for (int newStar = 1; newStar <= 3; ++newStar) {
            EXPECT_EQ(gm->TinyGameGetGold(oldStar, newStar), table[oldStar][newStar - 1]);
            coins += table[oldStar][newStar - 1];
            EXPECT_EQ(Save().coin, coins);
        }
    EXPECT_EQ(gm->TinyGameGetGold(0, 0), 0) << "a win below the first star pays nothing";
    EXPECT_EQ(Save().coin, coins);

    // 125 s is 2:05, which takes 18:05:09 to 18:07:14. The record is reset before the check, so
    // the time read back is the one the quit stored.
    WallClock::Advance(125);
    FrameLoop::NotifyQuit();
    PlayerDataManager::Reset();
    EXPECT_EQ(Save().offlineDate, "2024-03-07 18:07:14");
    EXPECT_EQ(Save().coin, coins);
}

TEST_F(GameManagerTest, GiftGuidesPointAtBoxesOffScreenAndTheCameraGoesThere) {
    ASSERT_NE(StartHouse(), nullptr);
    // Cat 1 is still hatching, so the start adds no box with a water bowl and the count stays at
    // three.
    for (int id : {203, 221, 230})
        Save().itemData[id] =
            ItemSave{id, 0, false};  // bed 203 at x -5.2, litter tray 221 at 9.4, ball 230 at -2
    PlayerDataManager::Save();
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->giftBoxs.size(), 3u);
    for (int i = 0; i < 40; ++i) FrameLoop::Step(1.0f / 60.0f);  // the start-up glide to a box is over
    CameraController* camera = gm->cameraController;
    ASSERT_TRUE(camera->enabled());
    // x 8.2 leaves the tray at 9.4 in view and puts the ball at -2 and the bed at -5.2 out of it
    // on the same side, hence two entries in rightBox.
    camera->SetPassTime(0.0f);  // at the bathroom end, x 8.2
    FrameLoop::Step(1.0f / 60.0f);

    GiftBox* litter = gm->items.Find(221)->giftBox.Get();
    GiftBox* ball = gm->items.Find(230)->giftBox.Get();
    EXPECT_TRUE(gm->IsInCameraView(litter->transform()));
    EXPECT_FALSE(gm->IsInCameraView(ball->transform()));
    gm->CheckUnpackItem();
    EXPECT_FALSE(gm->leftGuideShown());
    EXPECT_TRUE(gm->rightGuideShown()) << "lower x lies to the right of a camera looking into the house";
    EXPECT_EQ(gm->rightBox.size(), 2u);
    // The main panel shows the arrow that points there, and only that one.
    UINormalPanel* panel = UIManager::getInstance()->normalPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->giftBtn_Right->gameObject()->activeSelf());
    EXPECT_FALSE(panel->giftBtn_Left->gameObject()->activeSelf());

    // false asks for the right-hand side. From 8.2 the ball is 10.2 away and the bed 13.4, so the
    // camera goes to -2.
    gm->CameraGuideToTarget(false);  // the nearest on the right: the ball's box
    for (int i = 0; i < 40; ++i) FrameLoop::Step(1.0f / 60.0f);
    EXPECT_NEAR(camera->transform().position().x, -2.0f, 0.1f);
    EXPECT_TRUE(gm->IsInCameraView(ball->transform()));
    // CheckUnpackItem is not called again here; the guides are brought up to date while the frames
    // run.
    EXPECT_TRUE(gm->leftGuideShown()) << "the litter tray's box is now off to the left";
    EXPECT_TRUE(panel->giftBtn_Left->gameObject()->activeSelf());

    // A box behind the camera is never in view, whatever its screen point.
    GameObject* behind = GameObject::Create("Behind");
    // The camera looks towards lower z, so 3 more on z is at its back. Projection can still give
    // such a point a place on the screen, so depth has to be tested as well.
    behind->transform().SetPosition(camera->transform().position() + glm::vec3(0, 0, 3));
    EXPECT_FALSE(gm->IsInCameraView(behind->transform()));

    // Decoration mode hides the boxes and holds the cats; leaving it shows them again.
    gm->SwitchDecorateState(true);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(gm->GetCatById(1)->gameObject()->layer, LayerMask::NameToLayer("Decorate"));
    gm->SwitchDecorateState(false);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_EQ(gm->GetCatById(1)->gameObject()->layer, LayerMask::NameToLayer("Cat"));
}

TEST_F(GameManagerTest, ATinyGameOpensOverTheHouseAndLeavesItAsItWas) {
    // BuildIndexOf and OpenTinyGame work with positions in the build list, so it is loaded first.
    // The builder then puts a bare object in place of the game's own content.
    ASSERT_TRUE(LoadBuildList());
    SceneManager::RegisterBuilder("JumpUp", [](Scene& scene) { GameObject::CreateIn(scene, "JumpWorld"); });
    GameManager* gm = StartHouse();
    ASSERT_NE(gm, nullptr);
    Camera* camera = gm->MainCamera();
    ASSERT_NE(camera, nullptr);
    SoundManager* sound = SoundManager::getInstance();
    ASSERT_NE(sound->bgmPlayer, nullptr);
    EXPECT_TRUE(sound->bgmPlayer->isPlaying());
    EXPECT_EQ(sound->bgmPlayer->volume, 0.7f);
    ASSERT_TRUE(sound->HasPlayLoopSound(SoundName::海浪声));
    // -1 names no scene, so nothing may change: the sea keeps playing and firstEnterWP stays set.
    gm->OpenTinyGame(-1);
    EXPECT_EQ(gm->tinyGameIndex, -1);
    EXPECT_TRUE(sound->HasPlayLoopSound(SoundName::海浪声));
    EXPECT_TRUE(Save().waterPark.firstEnterWP);

    int index = SceneManager::BuildIndexOf("JumpUp");
    // The switch has two stages. The flag and the sounds change within this call, while the camera
    // and the UI root go off after the scene has loaded, some frames later.
    gm->OpenTinyGame(index);
    EXPECT_FALSE(Save().waterPark.firstEnterWP);
    EXPECT_FALSE(sound->HasPlayLoopSound(SoundName::海浪声)) << "every sound of the house stops";
    EXPECT_TRUE(camera->gameObject()->activeSelf()) << "the house stays on until the game has loaded";
    for (int i = 0; i < 10; ++i) FrameLoop::Step(1.0f / 60.0f);
    ASSERT_NE(SceneManager::GetSceneByName("JumpUp"), nullptr);
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_FALSE(gm->UIMgr->activeSelf());

    UIManager* ui = UIManager::getInstance();
    ASSERT_TRUE(ui && ui->normalPanel && ui->normalPanel->buyCatBtn);
    EXPECT_FALSE(ui->normalPanel->buyCatBtn->gameObject()->activeSelf()) << "not before a first game";
    // Written straight to the record, past the UI, so the 42 read from the UI after leaving shows
    // that its counter is refreshed from the record.
    Save().coin = 42;  // paid inside the game

    gm->ExitTinyGame();
    for (int i = 0; i < 10; ++i) FrameLoop::Step(1.0f / 60.0f);
    EXPECT_TRUE(ui->normalPanel->buyCatBtn->gameObject()->activeSelf()) << "the cat shop opens up at once";
    EXPECT_EQ(ui->Coin(), 42);
    EXPECT_EQ(SceneManager::GetSceneByName("JumpUp"), nullptr);
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_TRUE(gm->UIMgr->activeSelf());
    EXPECT_TRUE(Save().showBuyCat);
    EXPECT_TRUE(sound->bgmPlayer->isPlaying());
    EXPECT_TRUE(sound->HasPlayLoopSound(SoundName::海浪声)) << "the sea comes back";
    PlayerDataManager::Reset();
    EXPECT_TRUE(Save().showBuyCat) << "saved";
    EXPECT_FALSE(Save().waterPark.firstEnterWP);
}

TEST_F(GameManagerTest, OneTinyGameAtATimeAndNeverAMissingScene) {
    ASSERT_TRUE(LoadBuildList());
    int loads = 0;
    SceneManager::RegisterBuilder("JumpUp", [&](Scene& scene) {
        ++loads;
        GameObject::CreateIn(scene, "JumpWorld");
    });
    GameManager* gm = StartHouse();
    ASSERT_NE(gm, nullptr);
    // The list's size is the first index past its end; the call is refused before the open state
    // changes, and firstEnterWP stays set.
    gm->OpenTinyGame(static_cast<int>(SceneManager::BuildList().size()));  // past the build list: no scene
    EXPECT_FALSE(gm->IsTinyGameOpen());
    EXPECT_EQ(gm->tinyGameIndex, -1);
    EXPECT_TRUE(Save().waterPark.firstEnterWP) << "nothing was opened";

    int index = SceneManager::BuildIndexOf("JumpUp");
    gm->OpenTinyGame(index);
    gm->OpenTinyGame(index);  // a second tap while it loads
    for (int i = 0; i < 10; ++i) FrameLoop::Step(1.0f / 60.0f);
    gm->OpenTinyGame(index);  // and while it runs
    for (int i = 0; i < 10; ++i) FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(loads, 1);
    gm->ExitTinyGame();
    for (int i = 0; i < 10; ++i) FrameLoop::Step(1.0f / 60.0f);
    EXPECT_FALSE(gm->IsTinyGameOpen());
    // Leaving has to clear the open state, or the house would refuse every game after the first.
    gm->OpenTinyGame(index);
    for (int i = 0; i < 10; ++i) FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(loads, 2) << "open again after leaving";
}

}  // namespace

namespace {

// Decoration mode over the real house: the sign, an unopened box and a piece of rubbish go out of
// sight, the cats hold still, and leaving puts back the saved looks, dropping what was only previewed.
TEST_F(GameManagerTest, DecorationModeHidesTheHouseClutterAndLeavingRestoresTheSavedLooks) {
    ASSERT_NE(StartHouse(), nullptr);
    Save().itemData[241] = ItemSave{241, 0, true};   // the sign
    Save().itemData[210] = ItemSave{210, 0, false};  // the bath, still boxed
    Save().decorateData[407].decorateIndex = 50;     // a wallpaper that is gone
    PlayerDataManager::Save();
    GameManager* gm = Restart();
    ASSERT_NE(gm, nullptr);
    DecorateItemBase* walls = nullptr;
    for (DecorateItemBase* d : gm->decorateItems)
        if (d->decorateId == 407) walls = d;
    ASSERT_NE(walls, nullptr) << "the house's own walls are decoratable";
    EXPECT_EQ(walls->currentLook(), 0) << "a saved look past the authored ones shows look 0";
    ASSERT_TRUE(gm->decorateEnter);
    // The bath is the single boxed item, so giftBoxs[0] is its box; the hatching cat gets no bowl
    // yet.
    ASSERT_FALSE(gm->giftBoxs.empty());
    RubbishManager* rubbish = RubbishManager::getInstance();
    ASSERT_NE(rubbish, nullptr);

    gm->decorateEnter->OnMouseUpAsButtonHandler();  // the sign tapped
    EXPECT_TRUE(gm->decorating());
    EXPECT_FALSE(gm->decorateEnter->gameObject()->activeSelf());
    EXPECT_FALSE(gm->giftBoxs[0]->gameObject()->activeSelf());
    EXPECT_FALSE(rubbish->rubbishParent->gameObject()->activeSelf());
    UIManager* ui = UIManager::getInstance();
    EXPECT_TRUE(ui->decoratePanel->gameObject()->activeSelf());
    EXPECT_FALSE(ui->normalPanel->gameObject()->activeSelf());

    // Changes the look that is shown and not the record. Leaving applies the record again: the
    // stored index is still 50, past the authored looks, so the walls return to 0 and not to 3.
    gm->SwtichItemSkin(407, 3);  // previewed, never bought
    EXPECT_EQ(walls->currentLook(), 3);
    gm->SwitchDecorateState(false);
    EXPECT_EQ(walls->currentLook(), 0);
    EXPECT_TRUE(gm->decorateEnter->gameObject()->activeSelf());
    EXPECT_TRUE(gm->giftBoxs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(rubbish->rubbishParent->gameObject()->activeSelf());
    EXPECT_TRUE(ui->normalPanel->gameObject()->activeSelf());
}

}  // namespace

namespace {

std::vector<std::string> WornHats(const CatSkinController& skin) {
    std::vector<std::string> worn;
    for (engine::GameObject* hat : skin.hats)
        if (hat->activeSelf()) worn.push_back(hat->name);
    return worn;
}

// The saved outfit on the house cat and on the dress room's model; an id that is no dress row is
// worn as nothing.
TEST_F(GameManagerTest, TheSavedHatIsWornInTheHouseAndInTheDressRoom) {
    ASSERT_NE(StartHouse(), nullptr);
    for (auto [hatId, worn] :
         {std::pair{302, std::vector<std::string>{"蝴蝶结"}}, std::pair{999, std::vector<std::string>{}}}) {
        SCOPED_TRACE(hatId);
        Save().catData[1].Hatching = false;
        Save().catData[1].hatId = hatId;
        PlayerDataManager::Save();
        // A full restart for each case, because the house cat puts on its outfit from the record
        // when it is built.
        GameManager* gm = Restart();
        ASSERT_NE(gm, nullptr);
        CatController* cat = gm->GetCatById(1);
        ASSERT_NE(cat, nullptr);
        EXPECT_EQ(WornHats(*cat->skinController), worn);

        DressManager* room = DressManager::getInstance();
        ASSERT_NE(room, nullptr);
        // Shows the dress room with a model dressed from the same record and turns the house
        // camera off; calling it with false turns the camera on again.
        room->SwitchDressObj(true, 1);
        EXPECT_TRUE(room->shown());
        EXPECT_FALSE(gm->MainCamera()->gameObject()->activeSelf()) << "the house camera is off";
        EXPECT_EQ(WornHats(*room->catSkinController), worn);
        room->SwitchDressObj(false, 1);
        EXPECT_TRUE(gm->MainCamera()->gameObject()->activeSelf());
    }
}

}  // namespace
