/*
 * Checks that the shipped tables, models and the Home scene fit together. The fixture registers
 * the component types and the scene loader, then loads the item table that the tests share. One
 * test instantiates the model of each item row and compares it with the expected needs in kServes;
 * another loads the house and checks that the cats' places are on the floor and clear of the
 * items' obstacles. The last compares the bounds of the outer walls with those of their caps.
 */
#include <map>

#include "HomeTestFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Texture.h"
#include "game/cats/BornPoint.h"
#include "game/cats/GameManager.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/InteractableItemExcelData.h"
#include "game/foundation/SceneItemType.h"
#include "game/home/CameraSplineManager.h"
#include "game/home/ItemBase.h"

using namespace engine;

namespace {

class HouseContentTest : public HomeTest {
protected:
    // Registration comes before the tests load prefabs or the scene, whose objects carry these
    // components. A failed assertion here keeps the test body from running, so the tests can use
    // items without a null check.
    void SetUp() override {
        HomeTest::SetUp();
        RegisterRenderComponents();
        RegisterCatComponents();
        InstallSceneDocumentLoader();
        items = DataAssetManager::LoadAsset<InteractableItemExcelData>();
        ASSERT_NE(items, nullptr);
    }
    std::shared_ptr<const InteractableItemExcelData> items;
};

// What each model must serve (assets/ExcelAsset/README.md).
struct Serves {
    CatEagerState eager;
    int toy;
};
// Keyed by the item row's Id. A new row in the table needs an entry here, or the model test stops
// at it.
const std::map<int, Serves> kServes = {
    {201, {CatEagerState::Sleep, 0}},   {202, {CatEagerState::Sleep, 0}},
    {203, {CatEagerState::Sleep, 0}},   {210, {CatEagerState::Bathe, 0}},
    {214, {CatEagerState::Drink, 0}},   {216, {CatEagerState::Drink, 0}},
    {215, {CatEagerState::Eat, 0}},     {217, {CatEagerState::Eat, 0}},
    {220, {CatEagerState::Toilet, 0}},  {221, {CatEagerState::Toilet, 0}},
    {230, {CatEagerState::PlayToy, 0}}, {231, {CatEagerState::PlayToy, 1}},
    {232, {CatEagerState::PlayToy, 2}}, {233, {CatEagerState::PlayToy, 3}},
    {234, {CatEagerState::PlayToy, 4}}, {235, {CatEagerState::PlayToy, 5}},
    {241, {CatEagerState::NoEager, 0}}, {250, {CatEagerState::NoEager, 0}},
    {251, {CatEagerState::NoEager, 0}}, {252, {CatEagerState::NoEager, 0}},
};

TEST_F(HouseContentTest, EveryItemRowHasAModelThatServesItsNeed) {
    for (const auto& row : items->items) {
        SCOPED_TRACE("item " + std::to_string(row.Id) + " " + row.ItemName);
        auto prefab = AssetManager::LoadInteractableItem<Prefab>(row.ItemName);
        ASSERT_NE(prefab, nullptr);
        GameObject* model = prefab->Instantiate();
        ASSERT_NE(model, nullptr);
        auto* base = model->GetComponent<ItemBase>();
        ASSERT_NE(base, nullptr);
        // Must come before the lookups below, since at() throws on a missing key. As a fatal check
        // it also ends the loop, leaving later rows unchecked.
        ASSERT_TRUE(kServes.count(row.Id));
        EXPECT_EQ(base->itemForEager, kServes.at(row.Id).eager);
        EXPECT_EQ(static_cast<int>(base->toyType), kServes.at(row.Id).toy);
        auto type = static_cast<SceneItemType>(row.InteractType);
        // For these two kinds the model must bring an animator whose first state has a clip with
        // at least one track; a clip without tracks would move nothing.
        if (type == SceneItemType::InteractWithCat_Skin || type == SceneItemType::InteractWithCat_Mesk) {
            auto* animator = model->GetComponent<Animator>();
            ASSERT_NE(animator, nullptr);
            ASSERT_NE(animator->controller(), nullptr);
            auto clip = animator->ClipOf(animator->controller()->states.front().name);
            ASSERT_NE(clip, nullptr) << "a use clip";
            EXPECT_FALSE(clip->tracks.empty());
            if (type == SceneItemType::InteractWithCat_Skin) {
                EXPECT_NE(model->FindChild("Root"), nullptr);
            }
        }
        // The gift box it arrives in, and its picture.
        EXPECT_NE(AssetManager::LoadGift<Prefab>(row.GiftBoxName), nullptr);
        EXPECT_NE(AssetManager::LoadGiftTexture(row.GiftBoxTextureName), nullptr);
        // Removes the model at once, so that instances do not pile up in the world from row to
        // row.
        Object::DestroyImmediate(model);
    }
}

TEST_F(HouseContentTest, TheHouseHasRoomForEveryCatOffTheItems) {
    // The managers fetched below come from the scene, so it has to be loaded first.
    Scene* home = SceneManager::LoadScene("Home");
    ASSERT_NE(home, nullptr);
    auto* gm = GameManager::getInstance();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->bornPoint, nullptr);
    ASSERT_NE(gm->cameraController, nullptr);
    ASSERT_GE(gm->scopePoint.size(), 3u);
    auto cats = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    const BornPoint& born = *gm->bornPoint;
    int rows = static_cast<int>(cats->items.size());
    // The places grow with the cat table but have a lower limit: 4 cats need 6 points and 7 nest
    // points, while 8 cats need 8 and 9.
    EXPECT_GE(born.catPointParent->childCount(), std::max(6, rows));
    EXPECT_GE(born.catNestPointParent->childCount(), std::max(7, rows + 1));
    EXPECT_GT(born.rubbishPointParent->childCount(), 0);

    // Starts inside out, so the first marker sets both corners. The vectors hold x and z of the
    // floor, so lo.y and hi.y are z values below.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto* marker : gm->scopePoint) {
        lo = glm::min(lo, glm::vec2(marker->position().x, marker->position().z));
        hi = glm::max(hi, glm::vec2(marker->position().x, marker->position().z));
    }
    // Every place a cat is put lies on the floor and outside every item's carved box.
    auto clear = [&](glm::vec3 p) {
        if (p.x < lo.x || p.x > hi.x || p.z < lo.y || p.z > hi.y) return false;
        for (const auto& row : items->items) {
            bool scaled =
                row.InteractType == 1 || row.InteractType == 2;  // models cats use are 3 times larger
            float k = scaled ? 3.0f : 1.0f;
            // Half the box's size, enlarged like the model; the centre's offset from the item
            // grows by the same factor. A box 1 wide on a tripled model reaches 1.5 from its
            // centre, so with the margin of 0.15 a point must be at least 1.65 away along x or z.
            // Being clear along one of the two is enough, and height plays no part.
            glm::vec3 half = row.ObstacleSize * (0.5f * k);
            glm::vec3 c = row.ItemPos + row.ObstacleCenter * k;
            if (std::abs(p.x - c.x) < half.x + 0.15f && std::abs(p.z - c.z) < half.z + 0.15f) return false;
        }
        return true;
    };
    for (auto* parent : {born.catPointParent, born.catNestPointParent})
        for (int i = 0; i < parent->childCount(); ++i)
            EXPECT_TRUE(clear(parent->GetChild(i)->position())) << parent->name() << " child " << i;

    // The cabinet points and the screen line the cats use, and the camera path through the rooms.
    EXPECT_TRUE(clear({2.4f, 0, -1.06f}));
    auto* path = CameraSplineManager::getInstance();
    ASSERT_NE(path, nullptr);
    // The path runs from the high x end to the low one, so front() is compared with the right side
    // and back() with the left.
    const auto& points = path->GetSpline().points();
    EXPECT_LT(points.back().x, lo.x) << "the path reaches out over the garden";
    EXPECT_GT(points.front().x, 6.0f);
    for (auto& p : points) EXPECT_GT(p.z, 4.5f) << "the screen line z = 4 is in front of the camera";
}

}  // namespace

namespace {
// Faces of two boxes that lie in one plane, face the same way and overlap flicker as the depth test
// picks one or the other from frame to frame.
bool ShareAFace(const Bounds& a, const Bounds& b) {
    // Only like sides are compared, min with min and max with max, because those faces look the
    // same way. A box standing on another shares a plane too, but there a max meets a min and the
    // faces look in opposite directions.
    for (int axis = 0; axis < 3; ++axis)
        for (int side : {0, 1}) {
            float pa = side ? a.max()[axis] : a.min()[axis], pb = side ? b.max()[axis] : b.min()[axis];
            if (std::abs(pa - pb) > 1e-4f) continue;
            float area = 1.0f;
            for (int other = 0; other < 3; ++other) {
                if (other == axis) continue;
                // Multiplies the overlaps along the other two axes. Each is held at zero, as two
                // gaps of -2 and -3 would otherwise multiply to an area of 6. Boxes that meet only
                // at an edge also give 0.
                area *= std::max(0.0f, std::min(a.max()[other], b.max()[other]) -
                                           std::max(a.min()[other], b.min()[other]));
            }
            if (area > 1e-6f) return true;
        }
    return false;
}
}  // namespace

TEST_F(HouseContentTest, TheOuterWallsCapsShareNoFaceWithTheWalls) {
    ASSERT_NE(SceneManager::LoadScene("Home"), nullptr);
    for (const char* side : {"LeftWall", "RightWall"}) {
        GameObject* wall = GameObject::Find(std::string("House/") + side);
        // The cap is found by its wall's name with "Top" added, for example House/LeftWallTop, so
        // the two must be renamed together.
        GameObject* cap = GameObject::Find(std::string("House/") + side + "Top");
        ASSERT_TRUE(wall && cap) << side;
        Bounds w = wall->GetComponent<MeshRenderer>()->bounds(), c = cap->GetComponent<MeshRenderer>()->bounds();
        EXPECT_FALSE(ShareAFace(w, c)) << side;
        // Without this, a cap sunk below the wall's top would pass the face check although it
        // covers nothing.
        EXPECT_GE(c.max().y, w.max().y) << side << ": the cap covers the wall's top";
    }
}
