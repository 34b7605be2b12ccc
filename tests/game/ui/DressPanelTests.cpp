// Dress-up through the house interface document, over a house of listed cats (no dress room: the
// panel's choices and the save are what is checked here; the room is seen end to end).
#include "ShellTestFixture.h"
#include "engine/core/Transform.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/platform/SDKManager.h"
#include "game/ui/DressItem.h"
#include "game/ui/DressLabelItem.h"
#include "game/ui/UIDressPanel.h"

namespace {

// Walks the dress-up panel through choosing, buying and taking off accessories, and checks what
// ends up in each cat's save. Open prepares coins, cats and ownership before it enters the panel;
// Entry then finds the entry that a test hands to the panel's handlers. An owned choice reaches
// the cat's record, while a locked one stays a try-on until it is bought. The panel and the tests
// share the player data, where unlock set to true means owned.
class DressPanel : public ShellTest {
protected:
    // Here owned lists cats, not accessories. A catId of -1 leaves the choice of cat to the panel,
    // which opens on cat 1 when that is the only one.
    UIDressPanel& Open(int coin = 0, std::vector<int32_t> owned = {1}, int32_t catId = -1) {
        Build(coin, owned);
        // As the house's start-up leaves it: the free accessories are owned.
        auto table = DataAssetManager::LoadAsset<CatDressExcelData>();
        for (const auto& row : table->items)
            PlayerDataManager::playerData().dressData[row.Id] = DressSave{row.Id, row.DressUnlockType == 0};
        panel = dynamic_cast<UIDressPanel*>(ui->dressPanel);
        EXPECT_NE(panel, nullptr);
        ui->EnterToDress(catId);
        Frames(1);
        return *panel;
    }
    // The id -1 stands for the empty entry, the one without info; any other id must match an
    // entry's info. ADD_FAILURE marks the test as failed without ending it, as a function that
    // returns a value cannot use the ASSERT macros.
    DressItem* Entry(DressType type, int32_t dressId) const {
        for (DressItem* e : panel->Entries(type))
            if (dressId == -1 ? !e->info : e->info && e->info->Id == dressId) return e;
        ADD_FAILURE() << "no entry for dress " << dressId;
        return nullptr;
    }
    CatSave& Cat(int32_t id) { return PlayerDataManager::playerData().catData[id]; }
    bool Owned(int32_t dressId) { return PlayerDataManager::playerData().dressData[dressId].unlock; }
    UIDressPanel* panel = nullptr;
};

TEST_F(DressPanel, EveryDressRowHasItsEntryAfterTheEmptyOneInTableOrder) {
    UIDressPanel& p = Open();
    auto table = DataAssetManager::LoadAsset<CatDressExcelData>();
    for (DressType type : {DressType::Hat, DressType::Glasses, DressType::Backpack}) {
        const auto& entries = p.Entries(type);
        ASSERT_GE(entries.size(), 9u) << "the empty entry and at least eight accessories";
        EXPECT_EQ(entries[0]->info, nullptr);
        std::vector<int32_t> rows, shown;
        for (const auto& row : table->items)
            if (row.DressType == static_cast<int>(type)) rows.push_back(row.Id);
        // Starts at 1 because entry 0 is the empty one and has no info to read.
        for (size_t i = 1; i < entries.size(); ++i) shown.push_back(entries[i]->info->Id);
        EXPECT_EQ(shown, rows);
    }
    EXPECT_TRUE(Shown(ui->dressPanel));
    EXPECT_FALSE(Shown(ui->normalPanel));
    EXPECT_EQ(p.catId, 1);
}

TEST_F(DressPanel, TryingOnSavesOnlyOwnedAccessoriesAndClosingKeepsWhatWasSaved) {
    struct Case {
        const char* what;
        int32_t tried;
        int32_t savedAfterClose;
    };
    // 301 is free, 302 costs coins, 304 waits for the daily reward; the cat wore 305 before.
    for (Case c : {Case{"a locked hat leaves the old one", 302, 305}, Case{"an owned hat is worn", 301, 301},
                   Case{"a daily-reward hat leaves the old one", 304, 305},
                   Case{"the empty entry takes the hat off", -1, -1}}) {
        SCOPED_TRACE(c.what);
        UIDressPanel& p = Open();
        // The old hat is written straight into the save after opening, so each case shows whether
        // closing replaces it: 302 is locked and leaves 305, while -1 clears it.
        Cat(1).hatId = 305;
        p.OnSelectDressItem(Entry(DressType::Hat, c.tried));
        p.OnBtnClick_Close();
        EXPECT_EQ(Cat(1).hatId, c.savedAfterClose);
        EXPECT_FALSE(Shown(ui->dressPanel));
        EXPECT_TRUE(Shown(ui->normalPanel));
        // Each case needs a fresh house and save. The pair is called by hand in this order so that
        // the last SetUp is matched by the TearDown the framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(DressPanel, ConfirmingALockedHatOffersItAndBuyingWithCoinsPaysOnce) {
    UIDressPanel& p = Open(350);
    DressItem* bow = Entry(DressType::Hat, 302);  // 300 coins
    p.OnSelectDressItem(bow);
    EXPECT_TRUE(p.labels[0]->label_Coin->activeSelf());
    // Confirming with a locked hat chosen brings up the tip for that hat instead of closing. The
    // wait gives the tip time to appear.
    p.OnSureBtnClick();
    EXPECT_TRUE(Shown(ui->dressPanel)) << "a locked choice does not leave";
    Seconds(0.4f);
    EXPECT_TRUE(p.tipShown());
    EXPECT_EQ(p.currentDressItem, bow);

    // Takes no entry: it buys the one the tip is about, held in currentDressItem. The price of 300
    // leaves 50 of the 350 coins.
    p.UnlockDressByCoin();
    EXPECT_EQ(ui->Coin(), 50);
    EXPECT_TRUE(Owned(302));
    EXPECT_FALSE(p.tipShown());
    EXPECT_FALSE(bow->coinLabel->activeSelf());
    p.BuyByCoin(bow);  // owned now: nothing more to pay
    EXPECT_EQ(ui->Coin(), 50);
    // The same button that opened the tip now saves the hat and closes, because the choice is
    // owned.
    p.OnSureBtnClick();
    EXPECT_EQ(Cat(1).hatId, 302);
    EXPECT_FALSE(Shown(ui->dressPanel));
}

TEST_F(DressPanel, TooFewCoinsOpenTheAddCoinPanelAndDailyRewardsCannotBeBought) {
    UIDressPanel& p = Open(100);
    p.BuyByCoin(Entry(DressType::Glasses, 312));  // 400 coins
    EXPECT_EQ(ui->Coin(), 100);
    EXPECT_FALSE(Owned(312));
    EXPECT_TRUE(ui->addCoinPanel->gameObject()->activeSelf());

    // With a video available at once, the refusal of 314 below can only come from its being a
    // daily reward. Accessory 313, bought the same way, shows that the video path does work.
    SDKManager::cdTime = -100.0f;  // a desktop video counts as watched at once
    DressItem* daily = Entry(DressType::Glasses, 314);
    p.OnSelectDressItem(daily);
    EXPECT_TRUE(p.labels[1]->label_lock->activeSelf());
    EXPECT_FALSE(p.labels[1]->label_Coin->activeSelf());
    p.BuyByCoin(daily);
    p.BuyByVideo(daily);
    EXPECT_FALSE(Owned(314));

    p.BuyByVideo(Entry(DressType::Glasses, 313));  // a video accessory
    EXPECT_TRUE(Owned(313));
}

TEST_F(DressPanel, CatsStepWithoutWrappingAndAChoiceStaysWithItsCat) {
    UIDressPanel& p = Open(0, {1, 2, 3}, 3);
    EXPECT_EQ(p.catId, 3);
    // The index counts from 0 through the owned cats, so cat 3 of {1, 2, 3} is at index 2.
    EXPECT_EQ(p.currentCatIndex, 2);
    p.ChangeCat(+1);
    EXPECT_EQ(p.catId, 3) << "no wrap after the last cat";
    p.OnSelectDressItem(Entry(DressType::Hat, 302));
    EXPECT_NE(p.hatItem, nullptr);
    p.ChangeCat(-1);
    EXPECT_EQ(p.catId, 2) << "the cat before the one the panel opened on";
    EXPECT_EQ(p.hatItem, nullptr) << "the previous cat's choice is not this cat's";
    // Nothing is chosen for cat 2, so confirming closes at once and leaves its hat at -1. The
    // locked hat tried on cat 3 neither blocks this nor moves over.
    p.OnSureBtnClick();
    EXPECT_EQ(Cat(2).hatId, -1);
    EXPECT_FALSE(Shown(ui->dressPanel));
    // A step of -5 from index 1 would land at -4; it is held at the first cat instead.
    p.ChangeCat(-5);
    EXPECT_EQ(p.catId, 1);
}

TEST_F(DressPanel, NothingOpensWhileNoCatHasHatched) {
    Build(0, {});
    // The second value is true while the cat is still in its nest. Build is used without Open,
    // because Open would enter the panel straight away.
    houseCats = {{1, true}};
    ui->RefreshDressBtn();
    EXPECT_FALSE(Active(ui->normalPanel->dressBtn));
    ui->EnterToDress(-1);
    ui->EnterToDress(1);
    EXPECT_FALSE(Shown(ui->dressPanel));
    EXPECT_TRUE(Shown(ui->normalPanel));
    houseCats = {{1, false}, {2, true}};
    ui->RefreshDressBtn();
    EXPECT_TRUE(Active(ui->normalPanel->dressBtn));
    ui->EnterToDress(2);  // still in its nest
    EXPECT_FALSE(Shown(ui->dressPanel));
    ui->EnterToDress(1);
    Seconds(0.6f);  // the pop-in
    EXPECT_TRUE(Shown(ui->dressPanel));
}

TEST_F(DressPanel, UndressingTakesTheTipsAccessoryOffTheSavedOutfit) {
    UIDressPanel& p = Open();
    Cat(1).hatId = 301;
    p.OnSelectDressItem(Entry(DressType::Hat, 302));
    p.OnSureBtnClick();
    ASSERT_TRUE(Shown(ui->dressPanel));
    // The tip is about 302 but the cat wears 301. UnDress empties the whole hat slot, in the save
    // and in the current choice, so the next confirm has nothing locked to stop it.
    p.UnDress();
    EXPECT_EQ(Cat(1).hatId, -1);
    EXPECT_EQ(p.hatItem, nullptr);
    EXPECT_FALSE(p.tipShown());
    p.OnSureBtnClick();
    EXPECT_FALSE(Shown(ui->dressPanel));
}

}  // namespace
