// Every text of the title and arcade scenes fits its box in both languages.
#include "TinyGameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Strings.h"
#include "tests/fixtures/TextFit.h"

using namespace engine;

namespace {

using SceneTextFit = TinyGameSceneTest;

TEST_F(SceneTextFit, EveryTextOfTheScenesFitsItsBoxInBothLanguages) {
    // The language is shared by the whole program, so it is put back at the end for later tests.
    const Strings::Language before = Strings::language();
    TextFitCount fit;
    for (const char* scene : {"Title", "JumpJump", "Fly", "JumpUp", "Bounce", "LevelScreen", "GameScreen"}) {
        FrameLoop::Reset();
        ASSERT_TRUE(SceneManager::LoadScene(scene)) << scene;
        FrameLoop::RunFrames(3);
        for (Strings::Language language : {Strings::Language::English, Strings::Language::Chinese}) {
            Strings::SetLanguage(language);
            Scene* loaded = SceneManager::GetSceneByName(scene);
            ASSERT_TRUE(loaded) << scene;
            // Cleared for each language so a misfit is reported once and under the right one;
            // fit.checked keeps adding up over the scenes.
            fit.misfits.clear();
            for (auto& root : loaded->GetRootGameObjects()) CheckTextsFit(*root, fit);
            for (const std::string& misfit : fit.misfits)
                ADD_FAILURE() << scene << " (" << Strings::Code(language) << "): " << misfit;
        }
    }
    Strings::SetLanguage(before);
    // Scenes without texts would produce no misfits, so a minimum number of checked texts is
    // required.
    EXPECT_GT(fit.checked, 30);
}

}  // namespace
