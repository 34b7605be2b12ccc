/*
 * Checks typed loading through registered loaders, and the reading of the scene build list. A
 * typed load looks in the cache, then runs the loader registered for the type; only successes are
 * kept. The build list is replaced as a whole or not at all, with one log line for each refused
 * file.
 */
#include "AssetsTestFixture.h"
#include "engine/assets/BuildList.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using namespace assets_test;

namespace {

struct Note {
    std::string text;
};

TEST_F(AssetsTest, TypedLoadsAreCachedAndMissingOnesLogged) {
    int loads = 0;
    // The loader holds a reference to the local counter, so it must not be called after this test.
    // The next test needs Note to have no loader at all.
    ResourceLoaders::Register<Note>([&loads](const std::string& path) -> std::shared_ptr<Note> {
        ++loads;
        auto text = Resources::LoadText(path);
        return text ? std::make_shared<Note>(Note{*text}) : nullptr;
    });
    Write("Notes/Hello.txt", "喵");
    auto first = Resources::Load<Note>("Notes/Hello");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "喵");
    EXPECT_EQ(Resources::Load<Note>("Notes/Hello"), first);
    EXPECT_EQ(loads, 1);

    EXPECT_EQ(Resources::Load<Note>("Notes/Gone"), nullptr);
    EXPECT_EQ(Resources::Load<Note>("Notes/Gone"), nullptr);
    // One call for Hello, then one for each try at Gone: 1 + 2 = 3. Each failed try also logs its
    // own line.
    EXPECT_EQ(loads, 3) << "failures are not cached";
    EXPECT_EQ(log_, (std::vector<std::string>{"Notes/Gone丢失", "Notes/Gone丢失"}));

    ResourceLoaders::ClearCache();
    // Comparing addresses works because first still owns the old note, so the new one cannot be
    // placed at the same address.
    EXPECT_NE(Resources::Load<Note>("Notes/Hello"), first);
    EXPECT_EQ(loads, 4);
}

TEST_F(AssetsTest, LoadOfATypeWithoutLoaderFails) {
    EXPECT_EQ(Resources::Load<Note>("Notes/Hello"), nullptr);
    // The file does not exist here either, yet the only line is about the type: without a loader
    // the path is not reported as missing.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("no loader for resources of type Note"), std::string::npos) << log_[0];
}

TEST_F(AssetsTest, ShippedBuildListPlacesTitleHomeAndFly) {
    Resources::SetRoots({PURRHAVEN_ASSETS_DIR});
    ASSERT_TRUE(LoadBuildList()) << LogText();
    // These three positions are fixed; the scenes in the loop below only have to be listed
    // somewhere.
    EXPECT_EQ(SceneManager::NameOfBuildIndex(0), "Title");
    EXPECT_EQ(SceneManager::NameOfBuildIndex(1), "Home");
    EXPECT_EQ(SceneManager::NameOfBuildIndex(3), "Fly");
    for (const char* scene :
         {"JumpUp", "Bounce", "JumpJump", "WaterPark", "LevelScreen", "GameScreen", "Clustra", "PopGame"})
        EXPECT_GE(SceneManager::BuildIndexOf(scene), 0) << scene;
}

TEST_F(AssetsTest, BadBuildListKeepsThePreviousOne) {
    SceneManager::SetBuildList({"Title", "Home"});
    // The three files fail in different ways: a scene named twice, an entry that is a number, and
    // text that breaks off. The log lines come in the same order.
    Write("Scenes/BuildList.json", R"({"scenes": ["Title", "Home", "Title"]})");
    EXPECT_FALSE(LoadBuildList());
    Write("Scenes/BuildList.json", R"({"scenes": ["Title", 3]})");
    EXPECT_FALSE(LoadBuildList());
    Write("Scenes/BuildList.json", R"({"scenes": )");
    EXPECT_FALSE(LoadBuildList());
    EXPECT_EQ(SceneManager::BuildList(), (std::vector<std::string>{"Title", "Home"}));
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_NE(log_[0].find("Scenes/BuildList.json: scene \"Title\" is listed twice"), std::string::npos);
    EXPECT_NE(log_[1].find("scenes[1] is not a scene name"), std::string::npos);
    EXPECT_NE(log_[2].find("malformed JSON"), std::string::npos);
}

}  // namespace
