#include "GameLanguage.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

using engine::Strings;

void GameLanguage::Apply() {
    std::string saved = engine::PreferenceStore::Default().GetString(kKey);
    auto language = Strings::FromCode(saved);
    if (!language && !saved.empty())
        engine::Log::Warning("the saved language \"" + saved.substr(0, 16) +
                             "\" is neither zh nor en; following the environment");
    Strings::SetLanguage(language.value_or(Strings::FromEnvironment()));
}

void GameLanguage::Choose(Strings::Language language) {
    Strings::SetLanguage(language);
    engine::PreferenceStore::Default().SetString(kKey, Strings::Code(language));
}
