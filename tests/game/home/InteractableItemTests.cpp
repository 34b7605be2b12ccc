/*
 * Builds items from the shipped tables and models and follows them through rest, use and
 * highlighting. Build makes the model, attaches the wanted item component, fills in its table row
 * and calls Initialize, after which the tests run time forward and look at the animator, the
 * trigger shape and the outline. PlayAnimation starts a use, during which the shape follows the
 * root bone; near the clip's end the item returns to its rest frame by itself. The last test sets
 * up a model by hand whose animation state has no clip.
 */
#include <glm/gtc/epsilon.hpp>

#include "HomeTestFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Outline.h"
#include "game/foundation/GameDataManager.h"
#include "game/home/InteractableItem.h"
#include "game/home/InteractableMeshItem.h"
#include "game/home/InteractableNormalItem.h"
#include "game/home/ItemBase.h"

using namespace engine;

namespace {

// Items built from the shipped models and tables, as the house builds them.
class ItemTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        tables = GameObject::Create("Tables")->AddComponent<GameDataManager>();
    }
    // Returns null, with a failure recorded, if the row, the prefab or the model is missing.
    // Recording a failure does not stop the calling test, so callers assert on the result before
    // using it.
    template <class Kind>
    Kind* Build(int itemId) {
        const auto* row = tables->InteractableItemData()->GetExcelItem(itemId);
        auto prefab = row ? Prefab::Load("InteractableItem/" + row->ItemName) : nullptr;
        GameObject* model = prefab ? prefab->Instantiate() : nullptr;
        if (!model) {
            ADD_FAILURE() << "item " << itemId << " could not be built";
            return nullptr;
        }
        // The placing and the scale of 3 are done before the item component is added, so
        // Initialize already finds the model as it stands in the house.
        model->transform().localPosition = row->ItemPos;
        model->transform().localScale = glm::vec3(3.0f);
        auto* item = model->AddComponent<Kind>();
        item->itenInfo = row;
        item->itemId = itemId;
        item->itemBase = model->GetComponent<ItemBase>();
        // Comes last because the row, the id and the base must be filled in by then.
        item->Initialize(tables->GetClipCorrespondencelItemByInteractItemId(itemId));
        return item;
    }
    GameDataManager* tables = nullptr;
};

TEST_F(ItemTest, AnItemRestsAtItsStartFrameAndPlaysOnceWhenUsed) {
    auto* bowl = Build<InteractableNormalItem>(215);  // food bowl: StartFrame 5 of a 60-frame clip
    ASSERT_NE(bowl, nullptr);
    ASSERT_NE(bowl->animator, nullptr);
    // Frame 5 of 60 is about 0.083 of the clip; the checks allow one frame either way.
    const float rest = 5.0f / 60.0f;
    Run(0.5f);
    EXPECT_EQ(bowl->animator->speed, 0.0f);
    EXPECT_NEAR(bowl->animator->normalizedTime(), rest, 1.0f / 60.0f);
    EXPECT_FALSE(bowl->updateMeshPos);
    EXPECT_EQ(bowl->clipName, "Item_FoodBowl_01_Use");
    // Taken at rest, as the reference for both the change during use and the return afterwards.
    glm::vec3 restScale = bowl->gameObject()->FindChild("Body/Rim")->transform().localScale;

    bowl->PlayAnimation();
    EXPECT_EQ(bowl->animator->speed, 1.0f);
    EXPECT_TRUE(bowl->updateMeshPos);
    Run(0.8f);
    EXPECT_NE(bowl->gameObject()->FindChild("Body/Rim")->transform().localScale, restScale)
        << "the rim gives as the cat eats";
    Run(1.6f);  // past 0.99 of the clip: back to the start, and to rest again
    EXPECT_EQ(bowl->animator->speed, 0.0f);
    EXPECT_NEAR(bowl->animator->normalizedTime(), rest, 1.0f / 60.0f);
    EXPECT_FALSE(bowl->updateMeshPos);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(bowl->gameObject()->FindChild("Body/Rim")->transform().localScale,
                                           restScale, 0.02f)));
}

TEST_F(ItemTest, StartFrameZeroRestsInTheFirstFrame) {
    auto* bowl = Build<InteractableNormalItem>(214);  // water bowl: StartFrame 0
    ASSERT_NE(bowl, nullptr);
    // Checked before a single frame has run: the freeze has to come from Initialize itself, not
    // from a later update.
    EXPECT_EQ(bowl->animator->speed, 0.0f) << "at once";
    Run(0.3f);
    EXPECT_EQ(bowl->animator->normalizedTime(), 0.0f);
}

TEST_F(ItemTest, TheTriggerShapeCarriesTheOutlineAndCarvesTheFloor) {
    auto* box = Build<InteractableNormalItem>(234);  // the toy box
    ASSERT_NE(box, nullptr);
    GameObject* shape = box->gameObject()->FindChild("InteractiveMesh");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->tag, "InteractableItem");
    // The shape keeps a scale of 1 of its own, as the model above it is already scaled by 3.
    EXPECT_EQ(shape->transform().localScale, glm::vec3(1.0f));
    auto* collider = shape->GetComponent<MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger);
    Run(0.1f);  // the physics world takes the shape up at its next step
    glm::vec3 lo, hi;
    collider->GetBounds(lo, hi);
    // The whole box (0.7 × 0.5 × 0.7 in the house) lies inside the hull's bounds.
    EXPECT_LT(lo.x, box->itenInfo->ItemPos.x - 0.3f);
    EXPECT_GT(hi.y, 0.45f);
    auto* obstacle = shape->GetComponent<NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_TRUE(obstacle->carving);
    // Size and centre are compared in the shape's local units, exactly as the row has them,
    // although the model was built at scale 3.
    EXPECT_EQ(obstacle->size, box->itenInfo->ObstacleSize);
    EXPECT_EQ(obstacle->center, box->itenInfo->ObstacleCenter);
    ASSERT_NE(box->triggerItem, nullptr);
    // The link must hold in both directions: the item knows its trigger component, and that
    // component leads back to the item.
    EXPECT_EQ(box->triggerItem->owner, box);
    EXPECT_EQ(shape->GetComponent<InteractableMeshItem>(), box->triggerItem);

    Outline* outline = box->triggerItem->highlighter;
    ASSERT_NE(outline, nullptr);
    struct Case {
        bool willing;
        glm::vec4 color;
    };
    // Green marks a willing use and red an unwilling one. The second round starts from a fully
    // faded outline, so it checks the colour change and the fade anew.
    for (Case c : {Case{true, {0, 1, 0, 1}}, Case{false, {1, 0, 0, 1}}}) {
        box->SwitchItemHighlighting(true, c.willing);
        EXPECT_EQ(outline->color, c.color);
        Run(0.1f);
        // After 0.1 of 0.25 seconds the outline should be near 0.4; the wide limits allow for a
        // frame more or less. A further 0.2 seconds completes the fade.
        EXPECT_GT(outline->visibility(), 0.2f);
        EXPECT_LT(outline->visibility(), 0.6f) << "fading in over a quarter second";
        Run(0.2f);
        EXPECT_EQ(outline->visibility(), 1.0f);
        box->SwitchItemHighlighting(false, false);
        Run(0.3f);
        EXPECT_EQ(outline->visibility(), 0.0f);
    }
    // The outline is brought to full strength first, so that only switching the shape off can
    // account for the change.
    box->SwitchItemHighlighting(true, true);
    Run(0.3f);
    shape->SetActive(false);
    EXPECT_FALSE(outline->isOn()) << "switching the shape off fades its outline out";
}

TEST_F(ItemTest, TheShapeFollowsTheRootBoneOnlyWhileInUse) {
    auto* ball = Build<InteractableItem>(230);
    ASSERT_NE(ball, nullptr);
    GameObject* shape = ball->gameObject()->FindChild("InteractiveMesh");
    Transform& root = ball->gameObject()->FindChild("Root")->transform();
    Run(0.2f);
    glm::vec3 resting = shape->transform().position();
    // Moves the bone by hand while the item is at rest; the shape must stay exactly where it was
    // until PlayAnimation is called.
    root.localPosition = {0.1f, 0, 0};
    Run(0.1f);
    EXPECT_EQ(shape->transform().position(), resting);
    ball->PlayAnimation();
    Run(0.1f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(shape->transform().position(), root.position(), 1e-4f)));
}

TEST_F(ItemTest, AModelWithoutAClipIsLoggedAndKeepsNoEvents) {
    GameObject* model = GameObject::Create("Crate");
    model->AddComponent<MeshFilter>();
    auto* animator = model->AddComponent<Animator>();
    std::string error;
    // The state "Use" names no clip, which is the condition that Initialize has to log.
    animator->SetController(AnimatorController::FromJson(
        "Crate", R"({"defaultState": "Use", "states": [{"name": "Use"}]})", error));
    auto* item = model->AddComponent<InteractableNormalItem>();
    item->Initialize(nullptr);
    EXPECT_TRUE(Logged("Crate Has Except:"));
    Run(1.0f);
    // With no clip there is no rest frame to hold, so the animator keeps its normal speed of 1.
    EXPECT_EQ(animator->speed, 1.0f) << "never frozen at a rest pose";
    EXPECT_NE(model->FindChild("InteractiveMesh"), nullptr) << "otherwise usable";
    // Using the item must also get through without a clip. No value is checked afterwards; the
    // call and the frames after it only have to complete.
    item->PlayAnimation();
    Run(0.1f);
}

}  // namespace
