// Every text of the interface documents fits its box in both languages.
#include <filesystem>

#include "ShellTestFixture.h"
#include "engine/assets/Resources.h"
#include "game/platform/PlatformComponents.h"
#include "tests/fixtures/TextFit.h"

using engine::Strings;

namespace {

using TextFit = ShellTest;

TEST_F(TextFit, EveryTextOfThePanelsFitsItsBoxInBothLanguages) {
    RegisterPlatformComponents();  // the video cartoon
    std::vector<std::string> documents;
    const std::filesystem::path assets = engine::Resources::Roots().front();
    // Takes files directly in the two folders, not in subfolders. UI/HomeInterface.json becomes
    // "UI/HomeInterface", the form of name Prefab::Load is given.
    for (const char* folder : {"UI", "Popups"})
        for (auto& entry : std::filesystem::directory_iterator(assets / folder))
            if (entry.path().extension() == ".json")
                documents.push_back(std::string(folder) + "/" + entry.path().stem().string());
    // Keeps the test from passing because hardly any documents were found.
    ASSERT_GT(documents.size(), 10u);
    // The language is shared by the whole process, so it is put back at the end for later tests.
    const Strings::Language before = Strings::language();
    TextFitCount fit;
    for (const std::string& document : documents) {
        auto prefab = engine::Prefab::Load(document);
        engine::GameObject* root = prefab ? prefab->Instantiate() : nullptr;
        EXPECT_TRUE(root) << document;
        if (!root) continue;
        Frames(1);
        for (Strings::Language language : {Strings::Language::English, Strings::Language::Chinese}) {
            Strings::SetLanguage(language);
            // Cleared for each language so that a misfit is reported once, under its own language.
            // The checked count keeps growing over all documents for the final check.
            fit.misfits.clear();
            CheckTextsFit(*root, fit);
            for (const std::string& misfit : fit.misfits)
                ADD_FAILURE() << document << " (" << Strings::Code(language) << "): " << misfit;
        }
        // Removed at once, so the next document does not run its frame beside this one.
        engine::Object::DestroyImmediate(root);
    }
    Strings::SetLanguage(before);
    EXPECT_GT(fit.checked, 50);
}

}  // namespace
