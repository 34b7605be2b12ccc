#pragma once
#include <nlohmann/json_fwd.hpp>

#include "UIBase.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class UISparkleEffect;

// The main panel of the house: the coin counter and the buttons to the shop, the care activities,
// coins for a video, the daily rewards, the gift guides, the arcade games, dress-up and the title.
class UINormalPanel : public UIBase {
public:
    engine::Text* coinText = nullptr;
    engine::Transform* coinTsf = nullptr;  // the coin icon, where flying coins go
    UISparkleEffect* coinEffect = nullptr;
    engine::GameObject* buyWarn = nullptr;  // marker on the shop button
    engine::Button* buyCatBtn = nullptr;
    engine::Button* miniGameBtn = nullptr;
    engine::Button* buyCoinBtn = nullptr;
    engine::Button* dailyRewardBtn = nullptr;
    engine::GameObject* dailyWarn = nullptr;
    engine::Button* giftBtn_Right = nullptr;
    engine::Button* giftBtn_Left = nullptr;
    engine::Button* playTinyGameBtn = nullptr;
    engine::Button* dressBtn = nullptr;
    engine::Button* backBtn = nullptr;
    engine::Button* settingsBtn = nullptr;  // opens the music and sound settings
    engine::GameObject* guideFingerObj = nullptr;

    static constexpr float kGuideShownSeconds = 2.5f;
    static constexpr float kGuidePauseSeconds = 20.0f;

    void Initialize();
    void RefreshCoin(int coin);
    void PlayCoinTween();
    void SwitchBugWarn(bool show);
    void CheckDailyWarn();
    void SwitchDailyWarn(bool show);
    void SwitchGiftGuide_Left(bool show);
    void SwitchGiftGuide_Right(bool show);
    void SwitchPlayGameBtn(bool show);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine IE_SwitchGuideFinger();
    engine::RoutineHandle guideFinger_;
};
