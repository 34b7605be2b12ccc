/*
 * Builds copies of prefab documents, both by direct Instantiate calls and through prefab nodes in
 * a scene document, and checks what each copy holds. The fixture adds the scene document loader
 * and a kitten prefab on disk to what the base fixture sets up, and the tests write further
 * documents as they need them. Results are read from the live objects, from what a Probe recorded
 * in its Awake, from the shared g_events list and from the log. The failure cases also look at
 * what is left in the scene after a document has been turned down.
 */
#include <glm/gtc/epsilon.hpp>

#include "AssetsTestFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using namespace assets_test;

namespace {

// A kitten whose body watches its own tail: references inside a prefab stay inside each copy.
const char* kKitten = R"({"objects": [
  {"name": "Kitten", "tag": "Cat", "position": [0, 1, 0],
   "components": [{"type": "Probe", "speed": 2, "label": "kitten", "target": {"ref": "Kitten/Tail"}}],
   "children": [{"name": "Tail", "components": [{"type": "Marker"}]}]}
]})";

class PrefabTest : public AssetsTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so the loader and the kitten file are added on top of its
        // setup.
        AssetsTest::SetUp();
        InstallSceneDocumentLoader();
        Write("CatPrefabs/Kitten.json", kKitten);
    }
};

TEST_F(PrefabTest, EachInstanceIsAnIndependentCopy) {
    auto kitten = Prefab::Load("CatPrefabs/Kitten");
    ASSERT_NE(kitten, nullptr) << LogText();
    GameObject* house = GameObject::Create("House");
    GameObject* a = kitten->Instantiate(house);
    // This copy passes a position and a rotation while the first passes neither, so the two show
    // both ways of placing a copy. The house is never moved, so the world position checked below
    // is the one given here.
    GameObject* b = kitten->Instantiate(house, glm::vec3(5, 0, 0), Transform::EulerToQuat({0, 180, 0}));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(house->children().size(), 2u);

    auto* pa = a->GetComponent<Probe>();
    auto* pb = b->GetComponent<Probe>();
    ASSERT_NE(pa, pb);
    // Both copies come from the one reference "Kitten/Tail", yet each must point at the Tail under
    // its own root.
    EXPECT_EQ(pa->target, a->FindChild("Tail"));
    EXPECT_EQ(pb->target, b->FindChild("Tail"));
    pa->label = "changed";
    a->name = "Renamed";
    EXPECT_EQ(pb->label, "kitten");
    EXPECT_EQ(b->name, "Kitten");

    EXPECT_EQ(a->transform().localPosition, glm::vec3(0, 1, 0))
        << "without a position the prefab's own stays";
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform().position(), glm::vec3(5, 0, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform().eulerAngles(), glm::vec3(0, 180, 0), 1e-3f)));
    // Both woke, each after its fields were set.
    EXPECT_EQ(pa->seenAtAwake, "Tail|-");
    // The part before the bar is the target's name and the part after it the peer's label, a dash
    // here because the kitten sets no peer.
    EXPECT_EQ(pb->seenAtAwake, "Tail|-");
}

TEST_F(PrefabTest, LoadIsCachedByPath) {
    auto first = Prefab::Load("CatPrefabs/Kitten");
    // With the file gone, an equal pointer from the next load can come only from the cache.
    Remove("CatPrefabs/Kitten.json");
    EXPECT_EQ(Prefab::Load("CatPrefabs/Kitten"), first);
    EXPECT_EQ(Prefab::Load("CatPrefabs/Nobody"), nullptr);
    EXPECT_NE(LogText().find("CatPrefabs/Nobody丢失"), std::string::npos);
}

TEST_F(PrefabTest, PrefabNodeAppliesOnlyTheOverridesItNames) {
    // The first node names nothing but the prefab. The second overrides name, position and Probe
    // fields, adds a Marker and a child, and refers to a Bowl that stands later in the document.
    Write("Scenes/Home.json", R"({"objects": [
      {"name": "House", "children": [
        {"prefab": "CatPrefabs/Kitten"},
        {"prefab": "CatPrefabs/Kitten", "name": "Tom", "position": [3, 0, 0], "active": true,
         "components": [{"type": "Probe", "speed": 9, "peer": {"ref": "House/Bowl"}}, {"type": "Marker"}],
         "children": [{"name": "Bell"}]},
        {"name": "Bowl", "components": [{"type": "Probe", "label": "bowl"}]}
      ]}
    ]})");
    Scene* scene = SceneManager::LoadScene("Home");
    ASSERT_NE(scene, nullptr) << LogText();

    GameObject* plain = scene->Find("House/Kitten");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform().localPosition, glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(plain->GetComponent<Probe>()->speed, 2);

    GameObject* tom = scene->Find("House/Tom");
    ASSERT_NE(tom, nullptr);
    EXPECT_EQ(tom->tag, "Cat");
    EXPECT_EQ(tom->transform().localPosition, glm::vec3(3, 0, 0));
    auto* probe = tom->GetComponent<Probe>();
    // The override's Probe must merge into the one from the prefab. Were it appended instead, the
    // count would be four.
    EXPECT_EQ(tom->components().size(), 3u) << "transform, the prefab's Probe (overridden), an added Marker";
    EXPECT_FLOAT_EQ(probe->speed, 9);
    EXPECT_EQ(probe->label, "kitten") << "fields the override leaves out keep the prefab's values";
    EXPECT_EQ(probe->target, tom->FindChild("Tail")) << "the prefab's own reference survives the renaming";
    EXPECT_EQ(probe->peer, scene->Find("House/Bowl")->GetComponent<Probe>())
        << "override refs are scene paths";
    EXPECT_NE(tom->GetComponent<Marker>(), nullptr);
    EXPECT_NE(tom->FindChild("Bell"), nullptr);
    EXPECT_NE(tom->FindChild("Tail"), nullptr);
    // Bowl follows Tom in the document, so its label shows up here only if Awake waits until the
    // whole scene has been filled in.
    EXPECT_EQ(probe->seenAtAwake, "Tail|bowl");
}

TEST_F(PrefabTest, FailedInstantiateLeavesNothing) {
    // The fault, 1.5 for an integer, sits in the child, while the parent and its Probe are valid.
    // A copy made step by step would thus already have a parent to clean up.
    Write("CatPrefabs/Broken.json",
          R"({"objects": [{"name": "Broken", "components": [{"type": "Probe"}], "children": [
               {"name": "Paw", "components": [{"type": "Probe", "count": 1.5}]}]}]})");
    auto broken = Prefab::Load("CatPrefabs/Broken");
    ASSERT_NE(broken, nullptr) << "field values are checked when a copy is made";
    GameObject* house = GameObject::Create("House");
    EXPECT_EQ(broken->Instantiate(house), nullptr);
    EXPECT_TRUE(house->children().empty());
    // Neither an Awake nor an OnDestroy may have been recorded, not even for the valid Probe on
    // the parent.
    EXPECT_TRUE(g_events.empty());
    EXPECT_NE(
        LogText().find(
            "CatPrefabs/Broken.json: object Broken/Paw, component Probe, field count: expected an integer"),
        std::string::npos)
        << LogText();
}

TEST_F(PrefabTest, PrefabDocumentNeedsExactlyOneObject) {
    // Parse takes the text directly, and the name passed with it serves to identify the document
    // in the log.
    EXPECT_EQ(Prefab::Parse("Two.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})"), nullptr);
    EXPECT_NE(LogText().find("Two.json: a prefab holds exactly one top-level object"), std::string::npos);
}

}  // namespace
