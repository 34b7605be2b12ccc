/*
 * Start connects the title's controls, matches the switches to the saved settings and starts the
 * music. A press on play passes its checks, stores the asynchronous load in `operation`, which
 * then blocks further presses, and starts a routine that drives the bar until it releases the new
 * scene. The controls are optional: an absent one is skipped and the rest still works.
 */
#include "LoadingManager.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/platform/SDKManager.h"

void LoadingManager::Start() {
    // The listeners capture a handle and test it before each call, so they do not depend on this
    // component outliving the controls.
    engine::Handle<LoadingManager> self(this);
    if (engine::Button* button = playBtn.Get())
        button->onClick.AddListener([self] {
            if (self) self->OnBtnClick_Play();
        });
    if (engine::GameObject* bar = progress.Get()) bar->SetActive(false);

    const PlayerData& record = PlayerDataManager::playerData();
    if (engine::Toggle* music = BGToggle.Get()) {
        // The record stores "on" while the switch means "off", hence the negation: saved music of
        // true shows the switch unset. Setting it without notification keeps the restored state
        // from being handled as a player's action and reported.
        music->SetIsOnWithoutNotify(!record.music);
        music->onValueChanged.AddListener([self](bool off) {
            if (self) self->OnToggle_BGM(off);
        });
    }
    if (engine::Toggle* effects = audioToggle.Get()) {
        effects->SetIsOnWithoutNotify(!record.sound);
        effects->onValueChanged.AddListener([self](bool off) {
            if (self) self->OnToggle_Audio(off);
        });
    }

    SoundManager::getInstance()->SetBGM(SoundName::Main_BGM, kTitleMusicVolume);
    SDKManager::sendUmengEvent(UmengPoint::启动APP);
}

void LoadingManager::OnToggle_BGM(bool musicOff) {
    SoundManager::getInstance()->SwitchBGMMute(musicOff);
    // Only switching off is counted; switching back on sends nothing.
    if (musicOff) SDKManager::sendUmengEvent(UmengPoint::关闭音乐总次数);
}

void LoadingManager::OnToggle_Audio(bool effectsOff) {
    SoundManager::getInstance()->SwitchSoundMute(effectsOff);
    if (effectsOff) SDKManager::sendUmengEvent(UmengPoint::关闭音效总次数);
}

void LoadingManager::OnBtnClick_Play() {
    if (operation) return;  // already loading
    const std::string house = engine::SceneManager::NameOfBuildIndex(kHouseScene);
    // Checked before anything on screen changes and before `operation` is set, so after a failure
    // the play button is still there and can be pressed again.
    if (house.empty() || !engine::SceneManager::CanLoad(house)) {
        engine::Log::Error("the house scene (build index " + std::to_string(kHouseScene) +
                           (house.empty() ? "" : ", \"" + house + "\"") +
                           ") cannot be loaded; staying on the title");
        return;
    }
    SoundManager::getInstance()->PlaySound(SoundName::CommonClick);
    if (engine::Button* button = playBtn.Get()) button->gameObject()->SetActive(false);
    if (engine::GameObject* bar = progress.Get()) bar->SetActive(true);
    SDKManager::sendUmengEvent(UmengPoint::点击封面);

    operation = engine::SceneManager::LoadSceneAsync(kHouseScene);
    // Holding activation back lets FollowLoading fill the bar before the scenes change.
    operation->allowSceneActivation = false;
    StartRoutine(FollowLoading());
}

engine::Routine LoadingManager::FollowLoading() {
    while (true) {
        engine::Image* fill = slider.Get();
        // Closes a share of the remaining gap equal to the frame time: from 0.4 towards 0.9, a
        // frame of 0.02 s adds 0.01. The fill therefore trails the real progress, which is why it
        // is set to full at the end.
        if (fill) fill->fillAmount += (operation->progress - fill->fillAmount) * engine::Time::deltaTime();
        // A load held back from activation waits at 0.9.
        if (operation->isDone || operation->progress >= 0.9f) {
            if (fill) fill->fillAmount = 1.0f;
            operation->allowSceneActivation = true;
            StopAllRoutines();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void LoadingManager::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadRef(fields, "playBtn", playBtn);
    ctx.ReadRef(fields, "progress", progress);
    ctx.ReadRef(fields, "slider", slider);
    ctx.ReadRef(fields, "BGToggle", BGToggle);
    ctx.ReadRef(fields, "audioToggle", audioToggle);
}
