// Cats in the real house ("Scenes/Home"): its items, its floor, its camera.
#include "CatTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "game/cats/CatAniController.h"
#include "game/cats/CatEagerCanvas.h"
#include "game/cats/CatSkinController.h"
#include "game/home/InteractableBase.h"

namespace {

// Puts cats into the loaded Home scene instead of the small floor the base fixture builds: a
// tapped bubble sends one to its bowl, a dragged one refuses a bowl, and six are drawn into an
// offscreen frame. Each test first writes the owned cats and items into the player record and only
// then loads the house, because the manager builds both from that record in its first frame. After
// that the test calls the cat's handlers itself and steps game time to let the results appear.
class CatInHouse : public CatTestWorld {
protected:
    // Owns cat `id`, hatched, with these need levels (last advanced now).
    void Own(int id, std::vector<int> levels, int growState = 1) {
        CatSave& record = PlayerDataManager::playerData().catData[id];
        record.unlock = true;
        record.growState = growState;
        record.Hatching = false;
        record.EagerValues = std::move(levels);
        // Building a cat moves its levels by the minutes passed since this stamp, so a stamp of
        // now lets the given levels stand.
        record.lastEagerDt = engine::WallClock::Now().ToMinuteString();
    }
    void Give(int itemId) {
        ItemSave& item = PlayerDataManager::playerData().itemData[itemId];
        item.itemId = itemId;
        item.unpack = true;
    }
    GameManager* LoadHouse() {
        engine::InstallSceneDocumentLoader();
        engine::Scene* home = engine::SceneManager::LoadScene("Home");
        if (!home) return nullptr;
        Step();  // the manager starts: items and cats are built
        // With the base fixture's pointer filled, House() returns this manager instead of building
        // a second one.
        house_ = GameManager::getInstance();
        return house_;
    }
    // Needs a loaded house. An object of another type comes back as null, so the tests assert on
    // the result before using it.
    InteractableBase* Item(int id) { return dynamic_cast<InteractableBase*>(house_->items.Find(id)); }
};

TEST_F(CatInHouse, AThirstyCatWalksToTheWaterBowlWhenItsBubbleIsTappedDrinksAndPays) {
    Give(214);
    Give(215);
    // The levels begin with drink, eat and toilet. Drink at 0 has reached its threshold and eat at
    // 800 has not, while 0 is the satisfied end for toilet.
    Own(1, {0, 800, 0, 0, 0});
    ASSERT_NE(LoadHouse(), nullptr);
    CatController* cat = house_->GetCatById(1);
    ASSERT_NE(cat, nullptr);
    InteractableBase* bowl = Item(214);
    ASSERT_NE(bowl, nullptr);
    ASSERT_EQ(cat->eagerState, CatEagerState::Drink) << "the drink level sits at its threshold";
    ASSERT_TRUE(cat->catEager->GetEagerLabelState());
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name, "Home");

    cat->catEager->eagerBtn->Click();
    EXPECT_EQ(cat->currentItem, bowl);
    // RunUntil checks the state before each frame and gives up after 30 s of game time, so the
    // walk may take any time below that.
    ASSERT_TRUE(RunUntil([&] { return cat->catState == CatState::DoSth; }, 30.0f))
        << "the cat reaches the bowl";
    EXPECT_EQ(cat->aniController->animator->currentState(), "DoSth");
    EXPECT_EQ(cat->aniController->ClipOf(CatAnimation::DoSth)->name, "Cat_Drink");
    // Read while the cat is still drinking, so the difference taken below counts just what this
    // drink adds to the balance.
    int coinsBefore = PlayerDataManager::playerData().coin;
    ASSERT_TRUE(RunUntil([&] { return cat->catState != CatState::DoSth; }, 10.0f));
    EXPECT_EQ(cat->eagerState, CatEagerState::NoEager);
    // CoinsPaid lands the coins still lying in the room first. Without that the reward would not
    // be in the balance yet.
    EXPECT_GE(CoinsPaid() - coinsBefore, house_->data->clearEagerCoinLimit.x);
    // The bowl must be given up after use, because a cat refuses an item that another cat holds.
    EXPECT_EQ(bowl->currentCat.Get(), nullptr);
}

TEST_F(CatInHouse, ACatDraggedOntoTheFoodBowlWhenNotHungryRefusesAndReturns) {
    Give(214);
    Give(215);
    // Eat at 700 is above 500, the highest level at which a cat with no need showing still accepts
    // food.
    Own(1, {800, 700, 0, 0, 0});
    ASSERT_NE(LoadHouse(), nullptr);
    CatController* cat = house_->GetCatById(1);
    InteractableBase* bowl = Item(215);
    ASSERT_NE(cat, nullptr);
    ASSERT_NE(bowl, nullptr);
    engine::Camera* camera = house_->MainCamera();
    ASSERT_NE(camera, nullptr);
    Run(0.5f);
    // Taken just before the finger goes down: it is both the place the cat must come back to and
    // the source of its carrying depth.
    glm::vec3 start = cat->transform().position();

    // The finger goes down on the cat and carries it over the bowl.
    engine::Input::Reset();
    engine::InputSystem::Install(false);
    cat->OnMouseDownHandler();
    // The carried cat stays at its screen depth: the finger goes where the point above the bowl at that
    // depth shows.
    glm::vec3 target = bowl->transform().position();
    glm::vec3 eye = camera->transform().position(), forward = camera->transform().forward();
    // Depth is the distance along the camera's view direction, not the straight distance from the
    // eye.
    float depth = glm::dot(start - eye, forward);
    glm::vec3 floor(target.x, 0.0f, target.z);
    // Raising a point by h changes its depth by h * forward.y, so the height follows from one
    // division. With depth 10, a floor point at depth 11 and forward.y -0.5, it is (10 - 11) /
    // -0.5 = 2, and 11 + 2 * -0.5 gives 10 again. The camera must be tilted, as a level one has
    // forward.y 0.
    float height = (depth - glm::dot(floor - eye, forward)) / forward.y;
    glm::vec3 onScreen = camera->WorldToViewportPoint({target.x, height, target.z});
    engine::Input::InjectPress(onScreen.x * engine::Input::kScreenWidth,
                               onScreen.y * engine::Input::kScreenHeight);
    Step();
    cat->OnMouseDragHandler();
    EXPECT_EQ(cat->catState, CatState::Drag);
    // Only x and z are compared, since the carried cat hangs above the bowl at the height worked
    // out before.
    EXPECT_LT(glm::distance(glm::vec2(cat->transform().position().x, cat->transform().position().z),
                            glm::vec2(target.x, target.z)),
              0.05f)
        << "the carried cat follows the finger";
    ASSERT_TRUE(RunUntil([&] { return cat->stayItem; }, 0.5f)) << "the bowl's trigger reports the cat";
    EXPECT_EQ(cat->currentItem, bowl);

    cat->OnMouseUpHandler();
    engine::Input::InjectRelease(onScreen.x * engine::Input::kScreenWidth,
                                 onScreen.y * engine::Input::kScreenHeight);
    // No frame is stepped after the finger lifts, so the refusal, the free bowl and the return to
    // the start must all be in place at once.
    EXPECT_EQ(cat->aniController->animator->currentState(), "Refuse");
    EXPECT_EQ(bowl->currentCat.Get(), nullptr);
    glm::vec3 back = cat->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(back.x, back.z), glm::vec2(start.x, start.z)), 0.01f);
    EXPECT_EQ(cat->EagerValue(CatEagerState::Eat), 700);
    engine::InputSystem::Uninstall();
    engine::Input::Reset();
}

// Renders the house with six cats offscreen and writes cats-in-house.png beside the test program.
TEST_F(CatInHouse, SixCatsInTheHouseAreToldApartByTheirCoats) {
    if (!engine::RenderSystem::Init(engine::RenderBackend::Offscreen, 1334, 750))
        GTEST_SKIP() << "no offscreen OpenGL here";
    // Odd ids get grow state 1 and even ids 0, so both states appear in the picture.
    for (int id = 1; id <= 6; ++id) Own(id, {800, 800, 0, 0, 0}, id % 2);
    PlayerDataManager::playerData().catNum = 6;
    Give(214);
    Give(215);
    Give(201);
    ASSERT_NE(LoadHouse(), nullptr);
    // Line them up in front of the camera, facing it, each in a plain idle.
    engine::Camera* camera = house_->MainCamera();
    ASSERT_NE(camera, nullptr);
    glm::vec3 c = camera->transform().position();
    std::vector<glm::vec2> shots;
    for (int id = 1; id <= 6; ++id) {
        CatController* cat = house_->GetCatById(id);
        ASSERT_NE(cat, nullptr);
        // Navigation is switched off before the cat is placed, so that the agent does not move it
        // away from its spot in the row.
        cat->SwitchAgent(false);
        // The row is centred on the camera: ids 1 to 6 stand at -2.5, -1.5, -0.5, 0.5, 1.5 and 2.5
        // from its x.
        cat->transform().SetPosition({c.x - 2.5f + (id - 1) * 1.0f, 0, 0.6f});
        cat->transform().SetRotation(glm::quat(1, 0, 0, 0));
        cat->aniController->PlayCatAnimation(30.0f);
    }
    house_->GetCatById(2)->aniController->PlayCatAnimation(CatAnimation::Click, 1013);
    // SetCatDress takes the worn items from the record, so the id has to be written first.
    house_->GetCatById(3)->cat->hatId = 301;
    house_->GetCatById(3)->SetCatDress();
    house_->GetCatById(5)->cat->glassesId = 312;
    house_->GetCatById(5)->SetCatDress();
    house_->GetCatById(4)->catEager->SwitchEagerState(CatEagerState::Eat);
    Step();
    Step();
    auto frame = engine::RenderSystem::ReadScreenPixels();
    ASSERT_NE(frame, nullptr);
    engine::RenderSystem::SaveScreenshot("cats-in-house.png");

    std::vector<glm::vec3> coats;
    for (int id = 1; id <= 6; ++id) {
        CatController* cat = house_->GetCatById(id);
        glm::vec3 v = camera->WorldToViewportPoint(cat->skinController->body->transform().position());
        // A point behind the camera would also project to some x and y, so the depth is checked
        // before the pixel is used.
        ASSERT_GT(v.z, 0);
        // Viewport y grows upwards but image rows count from the top, hence 1 - v.y. In a frame
        // 750 rows high, v.y 0.75 gives row 187.
        int x = static_cast<int>(v.x * frame->width()), y = static_cast<int>((1 - v.y) * frame->height());
        ASSERT_TRUE(x >= 0 && x < frame->width() && y >= 0 && y < frame->height())
            << "cat " << id << " on screen";
        auto p = frame->GetPixel(x, y);
        coats.push_back(glm::vec3(p.r, p.g, p.b));
    }
    // Starting b after a compares each of the 15 pairs once. A difference of 15 in all three
    // channels is a distance of about 26 and passes; 14 is about 24.2 and fails.
    for (size_t a = 0; a < coats.size(); ++a)
        for (size_t b = a + 1; b < coats.size(); ++b)
            EXPECT_GT(glm::distance(coats[a], coats[b]), 25.0f) << "cats " << a + 1 << " and " << b + 1;
    engine::RenderSystem::Shutdown();
}

}  // namespace
