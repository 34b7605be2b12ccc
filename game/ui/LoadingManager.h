#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace engine {
class FieldContext;
}

// The title screen: a play button and two switches, one muting the music and one the sound effects.
// Play loads the house (scene 1) in the background, fills the progress bar and lets the house replace
// the title once it has loaded.
class LoadingManager : public engine::Component {
public:
    static constexpr int kHouseScene = 1;
    static constexpr float kTitleMusicVolume = 0.7f;

    engine::Handle<engine::Button> playBtn;
    engine::Handle<engine::GameObject> progress;        // the progress bar, hidden until play
    engine::Handle<engine::Image> slider;               // the bar's fill
    engine::Handle<engine::Toggle> BGToggle;            // on: music off
    engine::Handle<engine::Toggle> audioToggle;         // on: effects off
    std::shared_ptr<engine::AsyncOperation> operation;  // the house loading, none before play

    void Start() override;

    void OnBtnClick_Play();
    void OnToggle_BGM(bool musicOff);
    void OnToggle_Audio(bool effectsOff);

    // "playBtn", "progress", "slider", "BGToggle", "audioToggle": refs.
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    // Each frame while the house loads: the fill eases towards the load's progress; once the load
    // waits for activation it jumps to full and the house is let in.
    engine::Routine FollowLoading();
};
