// Decoration mode's panel through the house interface document, over a few decoratable things made
// here (the sofa's three models, the walls' four wallpapers) standing in for the house's.
#include "ShellTestFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/DecorateItemInfoExcelData.h"
#include "game/home/Decorate_Carpet.h"
#include "game/home/Decorate_Model.h"
#include "game/home/Decorate_Wall.h"
#include "game/home/Decorate_dress.h"
#include "game/platform/SDKManager.h"
#include "game/ui/DecorateLabelItem.h"
#include "game/ui/DecorateScrollRect.h"
#include "game/ui/UIDecorateItem.h"
#include "game/ui/UIDecoratePanel.h"

namespace {

// Drives the decoration panel from entry to purchase and checks three things that can differ: the
// look a thing shows, the look its save record holds, and the coins left. Open builds the
// interface, writes one save record per thing, links the panel to the things through callbacks and
// only then enters decoration mode. Tests then call the panel's handlers directly and compare the
// panel, the things and the shared player data. In a record's lockState true means locked, so a
// purchase turns an entry false.
constexpr int32_t kSofa = 403;   // looks: free, video, 500 coins
constexpr int32_t kWalls = 407;  // looks: free, 120 coins, video, 200 coins

class DecoratePanel : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        UIIcons::InstallTextureLoader();
    }
    engine::GameObject* Thing(const std::string& name) { return engine::GameObject::Create(name); }
    Decorate_Model* Sofa() {
        auto* sofa = Thing("Sofa")->AddComponent<Decorate_Model>();
        sofa->decorateId = kSofa;
        // One child per look, so a child's place in items is its look number: DecorateItem(1)
        // shows items[1] and hides items[0].
        for (int i = 0; i < 3; ++i)
            sofa->items.push_back(engine::GameObject::Create("Look", sofa->gameObject()));
        return sofa;
    }
    Decorate_Wall* Walls() {
        auto* walls = Thing("Walls")->AddComponent<Decorate_Wall>();
        walls->decorateId = kWalls;
        auto* wall = engine::GameObject::Create("BackWall", walls->gameObject());
        walls->wallMat.renderers.push_back(
            engine::MeshRenderer::AddTo(wall, engine::Mesh::Box(), glm::vec4(1.0f)));
        // The place in this list is the look number, and the four names match the four looks of
        // kWalls. An index outside it, such as 50, ends up as look 0.
        walls->wallMat.textures = {"Wall_0", "Wall_1", "Wall_2", "Wall_3"};
        return walls;
    }
    // The interface over `things`, their save records as the house's start-up makes them.
    UIDecoratePanel& Open(int coin, std::vector<DecorateItemBase*> things) {
        Build(coin);
        // The callbacks below read this member each time they run, not the argument, so a thing
        // pushed into house after Open is listed on the next entry.
        house = things;
        auto table = DataAssetManager::LoadAsset<DecorateItemInfoExcelData>();
        for (DecorateItemBase* d : things) {
            const auto* row = table->GetExcelItem(d->decorateId);
            std::vector<bool> locks;
            // Type 0 is a free look and starts unlocked; any other type starts locked. The walls
            // (free, coins, video, coins) therefore get {false, true, true, true}.
            for (int type : row->ItemUnlockTypeArr) locks.push_back(type != 0);
            PlayerDataManager::playerData().decorateData[d->decorateId] =
                DecorateSave{d->decorateId, 0, locks};
        }
        ui->house.decoratables = [this] {
            std::vector<UIHouseLink::Decoratable> list;
            for (DecorateItemBase* d : house) list.push_back({d->decorateId, &d->transform()});
            return list;
        };
        // This is the panel's way to the things: choosing look 3 of the walls ends in
        // walls->DecorateItem(3), even when the look is only previewed. An id that is not in house
        // changes nothing.
        ui->house.swtichItemSkin = [this](int32_t id, int index) {
            for (DecorateItemBase* d : house)
                if (d->decorateId == id) d->DecorateItem(index);
        };
        panel = dynamic_cast<UIDecoratePanel*>(ui->decoratePanel);
        EXPECT_NE(panel, nullptr);
        // The records and callbacks must be in place by now, because entering makes the labels and
        // chooses one of them.
        ui->SwitchDecorateUI(true);
        Frames(1);
        return *panel;
    }
    // Switches the toggle on as a player's choice would, so the panel's own listener does the
    // rest. A failed ASSERT leaves only this helper; the calling test goes on.
    void Choose(int32_t id) {
        DecorateLabelItem* label = panel->LabelOf(id);
        ASSERT_NE(label, nullptr);
        label->chooseToggle->SetIsOn(true);
    }
    // Returns the live record, so a test can change it under an open panel as well as read it.
    DecorateSave& Saved(int32_t id) { return PlayerDataManager::playerData().decorateData[id]; }
    std::vector<DecorateItemBase*> house;
    UIDecoratePanel* panel = nullptr;
};

TEST_F(DecoratePanel, EveryThingGetsALabelAndTheSecondIsChosenOnEntry) {
    Decorate_Model* sofa = Sofa();
    Decorate_Wall* walls = Walls();
    UIDecoratePanel& p = Open(0, {sofa, walls});
    ASSERT_EQ(p.labels.size(), 2u);
    EXPECT_EQ(p.labels[0]->gameObject()->name, "沙发");
    // Labels follow the order of house, so the sofa is labels[0] and the walls, at index 1, are
    // the default choice.
    EXPECT_EQ(p.currentId, kWalls);
    EXPECT_TRUE(Shown(ui->decoratePanel));
    EXPECT_FALSE(Shown(ui->normalPanel));
    // Four looks need the page buttons, three do not.
    EXPECT_TRUE(Active(p.decorateScrollRect->nextDecorateBtn));
    Choose(kSofa);
    EXPECT_FALSE(Active(p.decorateScrollRect->nextDecorateBtn));
    EXPECT_TRUE(Active(p.decorateItems[2]));
    // The entries are shared between things: the sofa's three looks use 0 to 2, and the fourth,
    // left from the walls, is hidden rather than removed.
    EXPECT_FALSE(Active(p.decorateItems[3]));
}

TEST_F(DecoratePanel, OwnedLooksAreSavedAtOnceAndLockedOnesOnlyPreviewed) {
    Decorate_Wall* walls = Walls();
    UIDecoratePanel& p = Open(0, {Sofa(), walls});
    // Set after the panel has opened on the walls: the choice below must go by the record as it is
    // then, not by a copy taken on entry.
    Saved(kWalls).lockState = std::vector<bool>{false, true, false, true};  // the video look already owned
    p.OnSelectItemTexture(2);
    EXPECT_EQ(Saved(kWalls).decorateIndex, 2);
    EXPECT_FALSE(Active(p.LabelOf(kWalls)->payObj));
    p.OnSelectItemTexture(3);
    // A locked look reaches the wall while the record keeps 2, the last owned choice. Both are
    // checked because either could change without the other.
    EXPECT_EQ(walls->currentLook(), 3) << "shown";
    EXPECT_EQ(Saved(kWalls).decorateIndex, 2) << "not saved";
    DecorateLabelItem* label = p.LabelOf(kWalls);
    EXPECT_TRUE(Active(label->CoinObj));
    EXPECT_EQ(label->CoinText->text, "200");
}

TEST_F(DecoratePanel, BuyingPaysOnceUnlocksAndSavesOrAsksForCoins) {
    UIDecoratePanel& p = Open(150, {Sofa(), Walls()});
    p.OnSelectItemTexture(3);  // 200 coins
    // The argument is the way of paying: 1 for coins, 2 for a video. With 150 coins against a
    // price of 200 nothing is taken, the lock stays and the add-coin panel opens.
    p.OnUnlockSkin(1);
    EXPECT_EQ(ui->Coin(), 150);
    EXPECT_TRUE((*Saved(kWalls).lockState)[3]);
    EXPECT_TRUE(ui->addCoinPanel->gameObject()->activeSelf());

    p.OnSelectItemTexture(1);  // 120 coins
    p.OnUnlockSkin(2);         // not a video look: nothing
    p.OnUnlockSkin(1);
    // The first call takes 120 from 150 and leaves 30. The look is then unlocked, so this repeat
    // must not charge again.
    p.OnUnlockSkin(1);
    EXPECT_EQ(ui->Coin(), 30);
    EXPECT_FALSE((*Saved(kWalls).lockState)[1]);
    EXPECT_EQ(Saved(kWalls).decorateIndex, 1);
    EXPECT_FALSE(Active(p.decorateItems[1]->lockObj));
    EXPECT_FALSE(Active(p.LabelOf(kWalls)->payObj));

    SDKManager::cdTime = -100.0f;  // a desktop video counts as watched at once
    p.OnSelectItemTexture(2);
    p.OnUnlockSkin(2);
    EXPECT_FALSE((*Saved(kWalls).lockState)[2]);
}

TEST_F(DecoratePanel, SavedLooksAndLocksBeyondTheTableFallBackSafely) {
    Decorate_Wall* walls = Walls();
    UIDecoratePanel& p = Open(500, {Sofa(), walls});
    // The record is changed before the sofa is chosen, since choosing it is what fills the entries
    // from the save. Index 50 is far past its three looks.
    Saved(kSofa).decorateIndex = 50;
    // A save with a fourth sofa look the table does not describe: locked, free of cost, not for sale.
    Saved(kSofa).lockState = std::vector<bool>{false, true, true, true};
    Choose(kSofa);
    EXPECT_TRUE(p.decorateItems[0]->selectToggle->isOn()) << "a look that is gone shows the first";
    EXPECT_EQ(p.UnlockTypeOf(3), 3);
    EXPECT_EQ(p.CostOf(3), 0);
    p.OnSelectItemTexture(3);
    EXPECT_TRUE(Active(p.LabelOf(kSofa)->LockObj));
    // Look 3 reports unlock type 3, which is neither coins (1) nor video (2). Its cost of 0 must
    // not turn into a free purchase, so the lock and all 500 coins stay.
    p.OnUnlockSkin(1);
    EXPECT_TRUE((*Saved(kSofa).lockState)[3]);
    EXPECT_EQ(ui->Coin(), 500);
    walls->DecorateItem(50);
    EXPECT_EQ(walls->currentLook(), 0);
}

TEST_F(DecoratePanel, AThingThatArrivesLaterGetsItsLabelOnTheNextEntry) {
    UIDecoratePanel& p = Open(0, {Walls()});
    EXPECT_EQ(p.labels.size(), 1u);
    // The default choice is the second label. With the walls alone there is none, and currentId
    // stays at -1.
    EXPECT_EQ(p.currentId, -1) << "with one label the default choice selects nothing";
    ui->SwitchDecorateUI(false);
    house.push_back(Sofa());
    // Open wrote records only for the things it was given, so the late sofa needs its own before
    // the next entry.
    PlayerDataManager::playerData().decorateData[kSofa] =
        DecorateSave{kSofa, 0, std::vector<bool>{false, true, true}};
    EXPECT_EQ(p.LabelOf(kSofa), nullptr) << "not before";
    ui->SwitchDecorateUI(true);
    EXPECT_NE(p.LabelOf(kSofa), nullptr);
    // The sofa was added second, so it now takes the default choice.
    EXPECT_EQ(p.currentId, kSofa);
}

TEST_F(DecoratePanel, TheLookListTurnsItsTwoPagesByButtonAndByDrag) {
    UIDecoratePanel& p = Open(0, {Sofa(), Walls()});  // the walls, four looks, are chosen
    DecorateScrollRect& pages = *p.decorateScrollRect;
    EXPECT_EQ(pages.currentIndex, 0);
    EXPECT_FALSE(pages.lastDecorateBtn->interactable);
    EXPECT_TRUE(pages.nextDecorateBtn->interactable);
    // Position 1 is the top, page 0, and position 0 is the bottom, page 1. The wait lets the list
    // finish its move before the position is read.
    Tap(pages.nextDecorateBtn);
    Seconds(0.4f);
    EXPECT_EQ(pages.currentIndex, 1);
    EXPECT_NEAR(p.scrollRect->verticalNormalizedPosition(), 0.0f, 0.01f);
    EXPECT_TRUE(pages.lastDecorateBtn->interactable);
    EXPECT_FALSE(pages.nextDecorateBtn->interactable);
    // Let go near the top: the list settles on the first page.
    p.scrollRect->SetVerticalNormalizedPosition(0.7f);
    // Only the end of the drag is played. At 0.7 the list is 0.3 from the first page and 0.7 from
    // the second, so it settles on the first.
    pages.OnEndDrag();
    Seconds(0.4f);
    EXPECT_EQ(pages.currentIndex, 0);
    EXPECT_NEAR(p.scrollRect->verticalNormalizedPosition(), 1.0f, 0.01f);
}

// The looks of each kind of decoratable thing.
TEST_F(DecoratePanel, EachKindShowsItsLooks) {
    Build();
    auto* carpet = Thing("Carpet")->AddComponent<Decorate_Carpet>();
    carpet->carpet0 = engine::GameObject::Create("Round", carpet->gameObject());
    carpet->carpet1 = engine::GameObject::Create("Square", carpet->gameObject());
    carpet->itemMat.renderers.push_back(
        engine::MeshRenderer::AddTo(carpet->carpet0, engine::Mesh::Box(), glm::vec4(1.0f)));
    carpet->itemMat.textures = {"Carpet_0", "Carpet_1"};
    // Looks 0 and 1 share the round carpet and differ in texture, look 2 swaps in the square one,
    // and 7, which does not exist, falls back to the round one.
    for (int look : {0, 1, 2, 7}) {
        carpet->DecorateItem(look);
        bool square = look == 2;
        EXPECT_EQ(carpet->carpet1->activeSelf(), square) << look;
        EXPECT_EQ(carpet->carpet0->activeSelf(), !square) << look;
    }
    // The loop ended on look 7, so a look with a known texture is applied again before the
    // material is read.
    carpet->DecorateItem(1);
    auto* rug = carpet->itemMat.renderers[0]->material();
    ASSERT_NE(rug->mainTexture(), nullptr);
    EXPECT_EQ(rug->mainTexture()->name, "Carpet_1");

    auto* curtains = Thing("Curtains")->AddComponent<Decorate_dress>();
    curtains->itemMat.textures = {"Curtain_0", "Curtain_1", "Curtain_2"};
    curtains->dress.push_back(engine::GameObject::Create("Valance", curtains->gameObject()));
    for (int look : {0, 1, 2}) {
        curtains->DecorateItem(look);
        EXPECT_EQ(curtains->dress[0]->activeSelf(), look == 2) << look;
    }

    Decorate_Model* sofa = Sofa();
    sofa->DecorateItem(1);
    EXPECT_FALSE(sofa->items[0]->activeSelf());
    EXPECT_TRUE(sofa->items[1]->activeSelf());
    // A negative index falls back to the first look, just as one past the end does.
    sofa->DecorateItem(-1);
    EXPECT_TRUE(sofa->items[0]->activeSelf());
    // The streamed message is evaluated only when the check fails, so errors.front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
