/*
 * Plays a small animated figure through building, looping, mixing and stopping, and checks the
 * pose it shows. The fixture parses one JSON cat into shared skeleton data, puts a player on a new
 * object and records the names its callbacks report. Tests then choose an animation, run whole
 * frames to let time pass, and read bone angles, slot pictures and the recorded names. The last
 * test needs no figure: it feeds faulty documents to the parser and looks at the refusals.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// A cat of two bones: a body and a tail on it; the face slot on the body shows one of two pictures.
const char* kCat = R"({
  "bones": [{"name": "body", "y": 10}, {"name": "tail", "parent": "body", "x": -40, "rotation": 10}],
  "slots": [{"name": "face", "bone": "body", "attachment": "open", "color": "#FFFFFF"}],
  "default": "idle", "defaultMix": 0.5,
  "mixes": [{"from": "idle", "to": "wag", "duration": 1.0}],
  "animations": {
    "idle": {"duration": 1.0, "bones": {"body": {"translate": [[0, 0, 0], [1, 0, 0]]}}},
    "wag": {"duration": 0.5,
            "bones": {"tail": {"rotate": [[0, 0], [0.5, 40]]}, "body": {"scale": [[0, 1, 1], [0.5, 2, 1]]}},
            "slots": {"face": {"attachment": [[0, "open"], [0.25, "closed"]],
                               "color": [[0, "#FFFFFF"], [0.5, "#FFFFFF00"]]}},
            "events": [[0.25, "swish"]]}}})";

// The frame loop is shared by the whole process, so it is reset on both sides of a test and none
// starts from what another left there. If the data fails to parse, the fatal check in SetUp makes
// gtest skip the test body, so no test runs with a null player.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        std::string error;
        data = SkeletonData::FromJson("cat", kCat, error);
        ASSERT_TRUE(data) << error;
        figure = GameObject::Create("figure");
        player = figure->AddComponent<SkeletonAnimation>();
        player->skeleton = data;
        player->onComplete = [this](const std::string& n) { completed.push_back(n); };
        player->onEvent = [this](const std::string& n) { events.push_back(n); };
        player->Build();
    }
    void TearDown() override { FrameLoop::Reset(); }
    // Relative to the body, in degrees, with the setup rotation of 10 included: a timeline value
    // of 20 reads as 30.
    float TailAngle() const { return player->BoneObject("tail")->transform().localEulerAngles().z; }
    // Adding a half rounds to the nearest frame, so 0.3 s gives 18 frames even if the float
    // product falls just below 18.
    static void Seconds(float s) { FrameLoop::RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    std::shared_ptr<SkeletonData> data;
    GameObject* figure = nullptr;
    SkeletonAnimation* player = nullptr;
    std::vector<std::string> completed, events;
};

TEST_F(SkeletonTest, BuildsBonesSlotsAndAttachmentsAsObjectsInTheSetupPose) {
    GameObject* tail = figure->FindChild("body/tail");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(player->BoneObject("tail"), tail);
    EXPECT_FLOAT_EQ(tail->transform().localPosition.x, -40.0f);
    EXPECT_NEAR(TailAngle(), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(figure->FindChild("body")->transform().localPosition.y, 10.0f);
    GameObject* face = player->SlotObject("face");
    ASSERT_EQ(face, figure->FindChild("body/face"));
    // The slot itself names only open; closed appears just in the attachment keys of wag, so
    // building has to gather pictures from the animations too.
    EXPECT_TRUE(face->FindChild("open")->activeSelf());
    EXPECT_FALSE(face->FindChild("closed")->activeSelf()) << "attachments an animation shows exist, hidden";
}

TEST_F(SkeletonTest, PlaysItsCountFiresEventsAndReportsCompletionOnceHoldingTheLastPose) {
    std::vector<std::pair<std::string, float>> tints;
    player->onSlotColor = [&](const std::string& s, const glm::vec4& c) { tints.push_back({s, c.w}); };
    ASSERT_TRUE(player->Play("wag", 3, 0.0f));
    EXPECT_FALSE(player->Play("dance")) << "an unknown animation changes nothing";
    EXPECT_EQ(player->currentAnimation(), "wag");
    Seconds(0.4f);
    // The key at 0.25 s has passed, so the picture has switched. The tail is 0.4 / 0.5 = 0.8
    // through its turn: 10 + 32 = 42 degrees.
    EXPECT_EQ(player->SlotAttachment("face"), "closed");
    EXPECT_FALSE(player->SlotObject("face")->FindChild("open")->activeSelf());
    EXPECT_NEAR(TailAngle(), 10.0f + 40.0f * 0.8f, 0.5f);
    Seconds(0.8f);  // 1.2 s: two plays and a part
    EXPECT_EQ(player->completedPlays(), 2);
    EXPECT_TRUE(completed.empty());
    // The third play is 0.2 s in, short of its event at 0.25, so two names are expected and not
    // three.
    EXPECT_EQ(events, (std::vector<std::string>{"swish", "swish"}));
    // Now at 1.6 s, past the end at 3 * 0.5 = 1.5. The pose stays on the last keys, 10 + 40 = 50
    // degrees and alpha 0, and does not wrap to the start.
    Seconds(0.4f);
    EXPECT_EQ(completed, (std::vector<std::string>{"wag"}));
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(TailAngle(), 50.0f, 1e-3f);
    EXPECT_NEAR(player->SlotColor("face").w, 0.0f, 1e-3f);
    ASSERT_FALSE(tints.empty());
    EXPECT_EQ(tints.back().first, "face");
    Seconds(1.0f);
    EXPECT_EQ(completed.size(), 1u) << "a finished animation reports once";
}

TEST_F(SkeletonTest, CrossFadesFromThePoseBeingPlayedOverTheMixOfThePair) {
    player->Play("wag", 0, 0.0f);
    Seconds(0.25f);  // tail at +20
    // The pair idle -> wag has its own mix (1 s); wag -> idle takes the default (0.5 s).
    ASSERT_TRUE(player->Play("idle", 0));
    // No time has passed since Play, so the mix still shows the old pose in full: 10 + 20 = 30
    // degrees.
    EXPECT_TRUE(player->isMixing());
    EXPECT_NEAR(TailAngle(), 30.0f, 0.5f);
    // Half of the 0.5 s mix. Idle has no keys for the tail, so the mix heads for the setup angle
    // of 10.
    Seconds(0.25f);
    EXPECT_NEAR(TailAngle(), 20.0f, 0.5f) << "half way from +20 back to the setup pose";
    Seconds(0.3f);
    EXPECT_FALSE(player->isMixing());
    EXPECT_NEAR(TailAngle(), 10.0f, 1e-3f);
    player->Play("wag", 0);
    Seconds(0.5f);
    EXPECT_TRUE(player->isMixing()) << "idle to wag mixes for a second";
    // Looping animations never complete; a mix of 0 cuts at once.
    player->Play("idle", 0, 0.0f);
    EXPECT_FALSE(player->isMixing());
    Seconds(2.0f);
    EXPECT_TRUE(completed.empty());
}

TEST_F(SkeletonTest, TheDefaultAnimationLoopsWhenEnabledAndTheSetupPoseComesBack) {
    GameObject* other = GameObject::Create("other");
    auto* p = other->AddComponent<SkeletonAnimation>();
    p->skeleton = data;
    // The skeleton was assigned after the component was added, so the object is switched off and
    // on to enable it again; that starts the default without a call to Build or Play.
    other->SetActive(false);
    other->SetActive(true);
    EXPECT_EQ(p->currentAnimation(), "idle");
    EXPECT_TRUE(p->isPlaying());
    player->Play("wag", 1, 0.0f);
    Seconds(0.3f);
    player->SetToSetupPose();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(TailAngle(), 10.0f, 1e-3f);
    EXPECT_EQ(player->SlotAttachment("face"), "open");
}

TEST(SkeletonDocumentTest, MalformedDocumentsAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // One fault per text; the reason is only a part of the message. In the first, n could begin
    // null, so parsing stops at the o in column 2. The refused rotate keys have times 1 and then
    // 0.
    const Case cases[] = {
        {"not json", "line 1, column 2: syntax error"},
        {R"({"animations": {}, "default": "idle"})", "idle"},
        {R"({"bones": [{"name": "a", "parent": "b"}], "animations": {}})", "parent b"},
        {R"({"slots": [{"name": "s", "bone": "x"}], "animations": {}})", "no bone x"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"spin": []}}}}})", "spin"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"rotate": [[1, 0], [0, 1]]}}}}})",
         "forward"},
        {R"({"animations": {"go": {"duration": 0}}})", "duration"},
        {R"({"animations": {"go": {}}, "mixes": [{"from": "go", "to": "stay", "duration": 1}]})", "stay"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SkeletonData::FromJson("x", c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
