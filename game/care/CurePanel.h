#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/UICarePanel.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
}  // namespace engine
class CoolingDownPanel;
class IllItem;
class UIMiniGamePanel;

// The interface of the medical check over the close-up: the way home, the three ailments of the
// cat (hidden until an examination reveals one; cured by the treatments), the bar of instruments
// used (n / 7) and, at each start, a guide hand that goes at the first touch or after 4 s.
//
// The ailment pictures come in one set per cat look; the look follows from the cat picture the care
// chooser shows ("CatHead_1" .. "CatHead_6"); any other picture takes the first look.
class CurePanel : public UICarePanel {
public:
    static constexpr int kLooks = 6;
    static constexpr float kHandSeconds = 4.0f;

    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    std::vector<IllItem*> illItems;
    UIMiniGamePanel* uiminigame = nullptr;
    // Picture names (care icons) per cat look, for the three ailments and their cures.
    std::vector<std::string> item1ill, item2ill, item3ill;
    std::vector<std::string> item1illFinish, item2illFinish, item3illFinish;
    engine::Image* progress = nullptr;
    engine::GameObject* hands = nullptr;
    CoolingDownPanel* coolingDownPanel = nullptr;  // the stethoscope's heartbeat popup
    bool IsClickScreen = false;

    // The look of a cat picture; the first look for a picture outside the table.
    static int LookIndex(const std::string& pictureName);
    int currentLook() const;

    void Initialize();
    void SwitchPanel(bool show);
    using UICarePanel::RefreshProgress;  // the share alone, as every care panel takes it
    void RefreshProgress(float value, bool IsRestart);
    void ChooseItems(int num, bool IsComplete);
    void DelaytimesHideHands();
    void ShowHeartbeat();

    void StartActivity(int catId) override;
    void LeaveActivity() override;
    void Start() override;
    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine HideHandsLater();
    engine::RoutineHandle hideHands_;
    int64_t handsShownFrame_ = -1;
    bool initialised_ = false;
};
