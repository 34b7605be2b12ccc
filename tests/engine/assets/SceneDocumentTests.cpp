/*
 * Loads scenes from JSON documents and checks the objects, fields and references that come out.
 * The good cases go through SceneManager, which uses the document loader the fixture installs, and
 * find objects by their path of names. All fields and references have to be set before the first
 * Awake runs. The fault cases send many bad documents through one test body and expect each
 * refused load to name the place in the log and leave the scene empty.
 */
#include <glm/gtc/epsilon.hpp>

#include "AssetsTestFixture.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneManager.h"
#include "tests/fixtures/JsonFixture.h"

using namespace engine;
using namespace assets_test;

namespace {

// The cat refers to Bowl, Fish and Garden, which come later in the text, so its references cannot
// be resolved while it is being read. They ask for different things at a path: target takes the
// object, peer its Probe, anchor its transform. The null among the friends and the inactive Shed
// show that a gap and a switched-off object both survive loading.
const char* kHome = R"({"objects": [
  {"name": "House", "position": [10, 0, 0], "children": [
    {"name": "Cat", "tag": "Cat", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [{"type": "Probe", "speed": 3.5, "count": 7, "brave": true, "label": "猫",
                     "offset": [1, -1], "home": [4, 5, 6], "tint": "#FF8000",
                     "target": {"ref": "House/Bowl"}, "peer": {"ref": "House/Bowl/Fish"},
                     "anchor": {"ref": "Garden"}, "watched": {"ref": "House"},
                     "weights": [0.5, 2, 3], "friends": [{"ref": "Garden"}, null, {"ref": "House/Bowl"}]}]},
    {"name": "Bowl", "children": [
      {"name": "Fish", "components": [{"type": "Probe", "label": "fish", "tint": [0, 0.5, 1]}]}]},
    {"name": "Shed", "active": false, "components": [{"type": "Marker"}]}
  ]},
  {"name": "Garden"}
]})";

class SceneDocumentTest : public AssetsTest {
protected:
    void SetUp() override {
        // An override replaces the base SetUp, so it has to be called by hand.
        AssetsTest::SetUp();
        InstallSceneDocumentLoader();
    }
};

TEST_F(SceneDocumentTest, BuildsObjectsTransformsAndEveryFieldKind) {
    Write("Scenes/Home.json", kHome);
    Scene* scene = SceneManager::LoadScene("Home");
    ASSERT_NE(scene, nullptr) << LogText();
    ASSERT_EQ(scene->GetRootGameObjects().size(), 2u);

    GameObject* cat = scene->Find("House/Cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->tag, "Cat");
    EXPECT_EQ(cat->layer, 8);
    EXPECT_EQ(cat->transform().localPosition, glm::vec3(1, 2, 3));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cat->transform().localEulerAngles(), glm::vec3(0, 90, 0), 1e-3f)));
    EXPECT_EQ(cat->transform().localScale, glm::vec3(2));
    // House stands at x = 10 without rotation or scale, so the world position is 10 + 1 = 11 along
    // x, with y and z unchanged. The cat's own scale of 2 does not move it.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cat->transform().position(), glm::vec3(11, 2, 3), 1e-4f)));

    auto* probe = cat->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->speed, 3.5f);
    EXPECT_EQ(probe->count, 7);
    EXPECT_TRUE(probe->brave);
    EXPECT_EQ(probe->label, "猫");
    EXPECT_EQ(probe->offset, glm::vec2(1, -1));
    EXPECT_EQ(probe->home, glm::vec3(4, 5, 6));
    // Six hex digits leave alpha at 1; hex 80 is 128, hence 128 / 255 for green. The fish gives
    // its tint as three numbers and gets alpha 1 too.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(probe->tint, glm::vec4(1, 128 / 255.0f, 0, 1), 1e-6f)));
    EXPECT_EQ(probe->target, scene->Find("House/Bowl"));
    EXPECT_EQ(probe->peer, scene->Find("House/Bowl/Fish")->GetComponent<Probe>());
    EXPECT_EQ(probe->anchor, &scene->Find("Garden")->transform());
    EXPECT_EQ(probe->watched.Get(), scene->Find("House"));
    EXPECT_EQ(probe->weights, (std::vector<float>{0.5f, 2, 3}));
    // The null keeps its place, so the entry after it does not move up.
    EXPECT_EQ(probe->friends,
              (std::vector<GameObject*>{scene->Find("Garden"), nullptr, scene->Find("House/Bowl")}));

    auto* fish = scene->Find("House/Bowl/Fish")->GetComponent<Probe>();
    EXPECT_EQ(fish->tint, glm::vec4(0, 0.5f, 1, 1));
    EXPECT_FLOAT_EQ(fish->speed, 1.0f) << "fields a document leaves out keep the component's default";

    GameObject* shed = scene->Find("House/Shed");
    ASSERT_NE(shed, nullptr);
    // Being inactive does not stop an object's components from being made; the next test shows
    // that only their Awake is held back.
    EXPECT_FALSE(shed->activeSelf());
    ASSERT_NE(shed->GetComponent<Marker>(), nullptr);
}

TEST_F(SceneDocumentTest, AwakeRunsAfterEveryFieldAndReferenceIsSet) {
    Write("Scenes/Home.json", kHome);
    // The cat is read before the bowl and the fish. If components woke as soon as they were added,
    // its Awake would run before target and peer are set.
    Scene* scene = SceneManager::LoadScene("Home");
    ASSERT_NE(scene, nullptr) << LogText();
    // The fish's label is set after the cat's fields in document order; the cat still sees it.
    EXPECT_EQ(scene->Find("House/Cat")->GetComponent<Probe>()->seenAtAwake, "Bowl|fish");
    // The inactive shed's component has not woken.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Cat:Awake", "Fish:Awake"}));
}

TEST_F(SceneDocumentTest, CanLoadAnswersFromTheFileWithoutBuilding) {
    Write("Scenes/Home.json", kHome);
    EXPECT_TRUE(SceneManager::CanLoad("Home"));
    EXPECT_FALSE(SceneManager::CanLoad("Nowhere"));
    // An empty list shows that no component was woken just to answer the question.
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_NE(LogText().find("Scenes/Nowhere丢失"), std::string::npos) << LogText();
}

class Bell : public Component {
public:
    int rings = 0;
};

TEST_F(SceneDocumentTest, ReaderGivenAtRegistrationReadsItsType) {
    // The registration sets the name used in documents, which need not match the class. The reader
    // gets the component, its JSON fields and a context whose ReadInt fills the member; rings
    // starts at 0, so the 3 can only come from here.
    RegisterComponent<Bell>("DoorBell", [](Bell& bell, const nlohmann::json& f, FieldContext& ctx) {
        ctx.ReadInt(f, "rings", bell.rings);
    });
    Write("Scenes/Door.json",
          R"({"objects": [{"name": "Door", "components": [{"type": "DoorBell", "rings": 3}]}]})");
    Scene* scene = SceneManager::LoadScene("Door");
    ASSERT_NE(scene, nullptr) << LogText();
    EXPECT_EQ(scene->Find("Door")->GetComponent<Bell>()->rings, 3);
}

// One document per kind of fault; each must fail as a whole, name the file and the object, and leave
// nothing behind (no objects, no Awake, no OnDestroy).
struct FaultCase {
    // Also becomes the test's name, so it must stay unique after the characters are replaced at
    // the end of the instantiation.
    const char* what;
    std::string document;
    std::vector<std::string> expected;  // substrings of the log
};
// gtest finds this function through the namespace of its argument, so it has to stay beside
// FaultCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

class SceneDocumentFaultTest : public SceneDocumentTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SceneDocumentFaultTest, FailsNamingFileAndObjectAndLeavesNothing) {
    const FaultCase& c = GetParam();
    Write("Scenes/Bad.json", c.document);
    // Both prefabs are written for every case, though only two cases use them. Loop has itself as
    // a child, and BadRef refers to a child that Toy does not have.
    Write("Prefabs/Loop.json",
          R"({"objects": [{"name": "Loop", "children": [{"prefab": "Prefabs/Loop"}]}]})");
    Write(
        "Prefabs/BadRef.json",
        R"({"objects": [{"name": "Toy", "components": [{"type": "Probe", "target": {"ref": "Toy/Gone"}}]}]})");

    // Loading into a scene owned by the test lets it look for leftovers directly; the manager
    // hands back only null on failure.
    Scene scene;
    scene.name = "Bad";
    EXPECT_FALSE(SceneDocument::Load(scene, "Scenes/Bad"));
    EXPECT_TRUE(scene.GetRootGameObjects().empty());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(g_events.empty()) << g_events.front();
    // Taken before the second load below, so the expected parts must come from this direct one.
    std::string log = LogText();
    for (auto& part : c.expected)
        EXPECT_NE(log.find(part), std::string::npos) << "missing \"" << part << "\" in:\n" << log;

    // Through the scene manager: no scene stays loaded.
    EXPECT_EQ(SceneManager::LoadScene("Bad"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Bad"), nullptr);
}

// A valid object placed ahead of the faulty one. If the loader woke components while still
// reading, this Probe would record an Awake before the fault is met, and the check for empty
// events would fail.
const char* kAwakeWitness = R"({"name": "Witness", "components": [{"type": "Probe"}]})";

// The cases go from broken JSON through wrong shapes, fields and references to prefabs and limits.
// Messages give the object path, and where it applies the component and field, with an index for a
// list element or a nameless child: weights[1], House/children[0]. A fault inside a prefab names
// the prefab's file and object and also the place of the instance, where the name Toy1 given in
// the scene stands instead of Toy.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneDocumentFaultTest,
    ::testing::Values(
        FaultCase{"malformed JSON",
                  R"({"objects": [{"name": "Cat",]})",
                  {"Scenes/Bad.json: malformed JSON", "line 1"}},
        FaultCase{
            "objects not a list", R"({"objects": {}})", {"Scenes/Bad.json: \"objects\" must be a list"}},
        FaultCase{
            "unknown component type",
            R"({"objects": [{"name": "House", "children": [{"name": "Cat", "components": [{"type": "Nope"}]}]}]})",
            {"Scenes/Bad.json: object House/Cat: unknown component type \"Nope\""}},
        FaultCase{"unknown key",
                  R"({"objects": [{"name": "Cat", "colour": 1}]})",
                  {"Scenes/Bad.json: object Cat: unknown key \"colour\""}},
        FaultCase{"bad transform",
                  R"({"objects": [{"name": "Cat", "position": [1, 2]}]})",
                  {"object Cat: \"position\" must be [x, y, z]"}},
        FaultCase{"layer out of range",
                  R"({"objects": [{"name": "Cat", "layer": 32}]})",
                  {"object Cat: \"layer\""}},
        FaultCase{"nameless object",
                  R"({"objects": [{"name": "House", "children": [{"tag": "x"}]}]})",
                  {"object House/children[0]: has no \"name\""}},
        FaultCase{
            "bad field type",
            (std::string(R"({"objects": [)") + kAwakeWitness +
             R"(, {"name": "House", "children": [{"name": "Cat", "components": [{"type": "Probe", "speed": "fast"}]}]}]})"),
            {"Scenes/Bad.json: object House/Cat, component Probe, field speed: expected a number"}},
        FaultCase{
            "dangling reference",
            R"({"objects": [{"name": "House", "children": [{"name": "Cat", "components": [{"type": "Probe", "target": {"ref": "House/Nobody"}}]}]}]})",
            {"Scenes/Bad.json: object House/Cat, component Probe, field target: reference \"House/Nobody\""}},
        FaultCase{
            "reference to an object without the component",
            R"({"objects": [{"name": "Cat", "components": [{"type": "Probe", "peer": {"ref": "Bowl"}}]}, {"name": "Bowl"}]})",
            {"object Cat, component Probe, field peer: the object at \"Bowl\" has no Probe"}},
        FaultCase{"bad list element",
                  R"({"objects": [{"name": "Cat", "components": [{"type": "Probe", "weights": [1, "x"]}]}]})",
                  {"object Cat, component Probe, field weights[1]: expected a number"}},
        FaultCase{"misspelt field",
                  R"({"objects": [{"name": "Cat", "components": [{"type": "Probe", "sped": 2}]}]})",
                  {"object Cat, component Probe, field sped: unknown field"}},
        FaultCase{"field on a type without fields",
                  R"({"objects": [{"name": "Cat", "components": [{"type": "Marker", "size": 2}]}]})",
                  {"object Cat, component Marker, field size: unknown field"}},
        FaultCase{"missing prefab",
                  R"({"objects": [{"name": "Cat", "prefab": "Missing/Thing"}]})",
                  {"Missing/Thing丢失",
                   "Scenes/Bad.json: object Cat: prefab \"Missing/Thing\" could not be loaded"}},
        FaultCase{"prefab containing itself",
                  R"({"objects": [{"prefab": "Prefabs/Loop"}]})",
                  {"Prefabs/Loop.json: the prefab contains itself"}},
        FaultCase{
            "bad reference inside a prefab",
            R"({"objects": [{"name": "Room", "children": [{"prefab": "Prefabs/BadRef", "name": "Toy1"}]}]})",
            {"Prefabs/BadRef.json: object Toy, component Probe (instance at Scenes/Bad.json: Room/Toy1), "
             "field "
             "target: reference \"Toy/Gone\""}},
        FaultCase{"number beyond the double range",
                  JsonFixture("scene-number-out-of-range.json"),
                  {"Scenes/Bad.json: malformed JSON: line 2, column", "number overflow parsing '1e400'"}},
        FaultCase{"children nested a hundred thousand deep",
                  JsonFixture("scene-children-nested-100000-deep.json"),
                  {"Scenes/Bad.json: malformed JSON: line 1, column", "nested deeper than 64 levels"}}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
        // gtest allows only letters, digits and underscores in these names, so "malformed JSON"
        // becomes malformed_JSON. The cast is needed because isalnum is undefined for negative
        // char values.
        std::string name;
        for (char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace
