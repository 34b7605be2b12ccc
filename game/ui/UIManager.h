#pragma once
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "UIHouseLink.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Camera;
class FieldContext;
class GameObject;
class Transform;
struct Sprite;
}  // namespace engine
class CatBaseInfoExcelData;
class UIAddCoinPanel;
class UIBase;
class UIBuyCatPanel;
class UIMaskPanel;
class UILeavePanel;
class UISaveWarning;
class UISettingsPanel;
class UIMiniGamePanel;
class UINormalPanel;
class UIRewardPanel;
class UISuccessPanel;

// The house interface root: owns every panel, wires their buttons, shows and hides them with one
// pop-in and one dimming mask, keeps the coin balance (Coin / SetCoin, which save) and routes the
// player from the main panel to the shop, the care activities, dress-up, decoration, the daily
// rewards and the arcade games. The home world manager calls Initialize once the tables and the
// save record are loaded.
//
// Panels of features that are not in the house yet are left unset; the main-panel button leading to
// an unset panel stays hidden.
class UIManager : public engine::Singleton<UIManager> {
public:
    // Scene references.
    engine::Camera* UICamera = nullptr;
    engine::GameObject* UIRoot = nullptr;
    UISaveWarning* saveWarning = nullptr;  // made at initialisation
    UIMaskPanel* maskPanel = nullptr;
    UINormalPanel* normalPanel = nullptr;
    UIAddCoinPanel* addCoinPanel = nullptr;
    UIBuyCatPanel* buyCatPanel = nullptr;
    UIMiniGamePanel* miniGamePanel = nullptr;
    UIBase* tinyGamePanel = nullptr;
    UISuccessPanel* successPanel = nullptr;
    UIBase* dressPanel = nullptr;
    UIBase* decoratePanel = nullptr;
    UIBase* dailyRewardPanel = nullptr;
    UIRewardPanel* rewardPanel = nullptr;
    UIBase* brushToothController = nullptr;
    UIBase* catchInsectPanel = nullptr;
    UIBase* curePanel = nullptr;
    UIBase* bathPanel = nullptr;
    UISettingsPanel* settingsPanel = nullptr;
    UILeavePanel* leavePanel = nullptr;

    int32_t miniGame_gameId = 0;  // 0 medical check, 1 insects, 2 teeth, 3 bath
    int32_t miniGame_catId = 0;
    const CatBaseInfoExcelData* catBaseInfo = nullptr;

    // The pop-in.
    float scaleTime = 0.3f;
    glm::vec3 punch{0.1f, 0.1f, 0.1f};
    float duration = 0.2f;
    int vibrato = 2;
    float elasticity = 1.0f;

    static constexpr int kCareCooldownSeconds = 15 * 60;
    static constexpr float kSuccessDelay = 0.3f;

    // How the interface reaches the house; Initialize connects the scene's GameManager when nothing
    // else was connected.
    UIHouseLink house;
    // A scene without a house (an interface preview) initialises the interface itself at start.
    bool initializeOnStart = false;

    // Panel display.
    void OnPanelShowEvent(UIBase* panel, bool useScaleAni, bool mask);
    void OnPanelHideEvent(UIBase* panel);
    void PunchScale(engine::Transform& tsf);

    // Coins. Every coin change in the house goes through SetCoin, which saves.
    int32_t Coin() const { return _coin; }
    void SetCoin(int32_t value);
    void RefreshCoin();
    // Screen position (pixels, origin bottom left) of the coin icon, where flying coins go.
    glm::vec2 GetCoinIconPos() const;

    void Initialize(const CatBaseInfoExcelData* table);
    bool initialized() const { return initialized_; }
    void SwitchUIRoot(bool show);
    void SwitchWPPlayButton(bool show);
    void SwitchBuyCatBtn();
    bool CheckDailyState();
    void ShowAddCoinPanel();
    void ShowRewardPanel(bool isCoin, engine::Transform* tsf, int coin,
                         std::shared_ptr<engine::Sprite> rewardSprite);
    // The end of a reward presentation: the panel closes and the next waiting reward, if any, shows.
    void OnRewardPresented();
    void ShowSuccessPanel(int gold);
    // Opens dress-up on cat `catId` (-1: no particular cat); nothing while no cat has hatched.
    void EnterToDress(int catId);
    // The main panel's dress button shows once a cat is out of its nest.
    void RefreshDressBtn();
    void OpenDressPanel();
    void OnDressPanel_BtnClick_Sure();
    void SwitchDecorateUI(bool show);
    // Starts a care activity on the chooser's cat (the chooser refuses one that is cooling down; the
    // success panel's replay does not ask). Leaving (OnBackToHome) or starting again cancels whatever
    // the play left pending.
    void PlayMiniGame(int gameType);
    void OnBackToHome();
    bool careActivityRunning() const { return careRunning_; }
    // Insect catching's bar fills to 1 - `value` (the share of insects still to catch) over 0.3 s.
    void RefreshCatchInsectProgress(float value);

    // Button handlers.
    void OnBuyCatPanel_BtnClick_BuyCat(int32_t catId);
    void OnAddCoinPanel_BtnClick_Video();
    void OnNormalPanel_BtnClick_Back();

    // Esc: closes the open panel on top through its own close button, or, with none open over the
    // main panel, asks before leaving for the title (Esc again stays). False when nothing took it
    // (the interface is hidden, or the top panel is not closed by the player).
    bool OnEscape();
    // The open panel on top (the highest canvas, then the last shown), nullptr when none is open.
    UIBase* TopPanel() const;

    void Start() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void WireButtons();
    engine::Routine ShowSuccessLater(int gold);
    // Ends the current care activity's pending success and lets its panel cancel its own calls.
    void CancelCareActivity();
    UIBase* CarePanelOf(int gameType) const;
    struct PendingReward {
        bool isCoin = false;
        engine::Transform* tsf = nullptr;
        int coin = 0;
        std::shared_ptr<engine::Sprite> sprite;
    };
    std::deque<PendingReward> pendingRewards_;
    bool rewardPresenting_ = false;
    int32_t _coin = 0;
    bool careRunning_ = false;  // a care activity is being played and not yet won
    engine::RoutineHandle successRoutine_;
    bool initialized_ = false;
    std::shared_ptr<const CatBaseInfoExcelData> ownTable_;  // loaded by a house-less start
};
