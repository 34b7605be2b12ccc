/*
 * Runs the house interface: shows and hides panels, keeps the coin balance, and starts and ends
 * care activities. Initialize wires the buttons once, prepares the panels, loads the balance and
 * hides the pop-ups; after that clicks and Esc drive everything. Pop-ups go through
 * OnPanelShowEvent and OnPanelHideEvent, which keep mask, scale and active state together, and
 * balance changes go through SetCoin, which also saves. A care activity runs from PlayMiniGame
 * through ShowSuccessPanel to OnBackToHome, with careRunning_ guarding its single payout. The
 * house itself is reached through the functions in `house`, which may be unconnected.
 */
#include "UIManager.h"

#include <algorithm>
#include <string>

#include "UIAddCoinPanel.h"
#include "UIBase.h"
#include "UIBuyCatPanel.h"
#include "UICarePanel.h"
#include "UIDailyRewardPanel.h"
#include "UIDecoratePanel.h"
#include "UIDressPanel.h"
#include "UIMaskPanel.h"
#include "UIMiniGamePanel.h"
#include "UINormalPanel.h"
#include "UIRewardPanel.h"
#include "UILeavePanel.h"
#include "UISaveWarning.h"
#include "UISettingsPanel.h"
#include "UISuccessPanel.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/platform/SDKManager.h"

using engine::Tweens;

namespace {

// A missing button is skipped, so a document may leave one out. Listeners add up: wiring the same
// button twice would run its action twice per click.
void OnClick(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

void ShowButton(engine::Button* button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

// Returns the live record by reference, so what is written through it is what the next Save
// stores.
PlayerData& Record() {
    return PlayerDataManager::playerData();
}

constexpr float kMusicVolume = 0.7f;

}  // namespace

// ---------------------------------------------------------------- panel display

void UIManager::OnPanelShowEvent(UIBase* panel, bool useScaleAni, bool mask) {
    // A null panel is ignored here and in OnPanelHideEvent, which lets callers pass optional
    // panels unchecked.
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    if (mask && maskPanel) maskPanel->ShowMask(panel);
    // Comes after ShowMask, so the panel ends up last among its siblings, and thus in front,
    // whatever the mask did to the order.
    panel->transform().SetAsLastSibling();
    // Hiding leaves the scale at 0, so both branches must restore it: the animation ends at 1, the
    // other sets 1 directly.
    if (useScaleAni)
        PunchScale(panel->transform());
    else
        panel->transform().localScale = glm::vec3(1.0f);
}

void UIManager::OnPanelHideEvent(UIBase* panel) {
    if (!panel) return;
    // Called also for panels that were shown without a mask or not shown at all, as at start-up,
    // so HideMask has to accept those.
    if (maskPanel) maskPanel->HideMask(panel);
    // A show animation may still be running; left alive, it would scale the hidden panel up again.
    Tweens::Kill(&panel->transform());
    panel->transform().localScale = glm::vec3(0.0f);
    panel->gameObject()->SetActive(false);
}

void UIManager::PunchScale(engine::Transform& tsf) {
    // Ends an earlier animation on the same transform first, so two never write its scale at once.
    // The panel then grows evenly from 0 to 1 and wobbles around 1.
    Tweens::Kill(&tsf);
    tsf.localScale = glm::vec3(0.0f);
    engine::Sequence s = engine::Sequence::Create();
    s.Append(Tweens::DOScale(tsf, 1.0f, scaleTime).SetEase(engine::Ease::Linear));
    s.Append(Tweens::DOPunchScale(tsf, punch, duration, vibrato, elasticity));
}

// ---------------------------------------------------------------- coins

void UIManager::SetCoin(int32_t value) {
    if (value < 0) {
        engine::Log::Error("coin balance " + std::to_string(value) +
                           " refused: a balance is never negative; it stays " + std::to_string(_coin));
        return;
    }
    // Compared before _coin is overwritten: only a gain plays the coin animation, not spending or
    // an unchanged balance.
    if (value > _coin && normalPanel) normalPanel->PlayCoinTween();
    _coin = value;
    if (normalPanel) {
        normalPanel->RefreshCoin(_coin);
        // The mark on the main panel depends on the new balance, so it is worked out again on each
        // change.
        normalPanel->SwitchBugWarn(buyCatPanel && buyCatPanel->RefreshBuyCatItemRedWarn(_coin));
    }
    Record().coin = _coin;
    // Saves the whole record, including what a caller changed in it just before; ShowSuccessPanel
    // depends on that.
    PlayerDataManager::Save();
}

void UIManager::RefreshCoin() {
    // SetCoin would refuse a negative stored balance, so it is raised to 0 first: a stored -5
    // becomes 0 and is written back.
    SetCoin(std::max(Record().coin, 0));
}

glm::vec2 UIManager::GetCoinIconPos() const {
    // The house interface is a screen-space canvas: world positions there are screen pixels.
    if (!normalPanel || !normalPanel->coinTsf) return glm::vec2(0.0f);
    glm::vec3 p = normalPanel->coinTsf->position();
    return {p.x, p.y};
}

// ---------------------------------------------------------------- start-up

void UIManager::Start() {
    // With initializeOnStart off, someone else calls Initialize with a table of their choice; if
    // that has already happened, nothing is done twice.
    if (!initializeOnStart || initialized_) return;
    // catBaseInfo is a plain pointer, so ownTable_ has to hold the table for as long as this
    // manager uses it.
    ownTable_ = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    Initialize(ownTable_.get());
}

// May run again with another table: panels and balance are set up anew, while the buttons, the
// save warning and a connected house link are kept.
void UIManager::Initialize(const CatBaseInfoExcelData* table) {
    catBaseInfo = table;
    if (!house.cats && UIHouseLink::connector) house = UIHouseLink::connector();
    if (!initialized_) WireButtons();
    initialized_ = true;
    // Shown over everything while the record cannot be saved.
    if (UIRoot && !saveWarning) saveWarning = UISaveWarning::Create(UIRoot);

    if (UIRoot) UIRoot->SetActive(true);
    if (normalPanel) normalPanel->Initialize();
    if (maskPanel) maskPanel->Initialize();
    if (buyCatPanel)
        buyCatPanel->Initialize(table, [this](int32_t catId) { OnBuyCatPanel_BtnClick_BuyCat(catId); });
    if (miniGamePanel) miniGamePanel->Initialize();
    // These panels are held as UIBase, so the cast finds out whether the document placed the full
    // panel; any other kind is left as it is.
    if (auto* dress = dynamic_cast<UIDressPanel*>(dressPanel)) dress->Initialize();
    if (auto* decorate = dynamic_cast<UIDecoratePanel*>(decoratePanel)) decorate->Initialize();
    if (auto* daily = dynamic_cast<UIDailyRewardPanel*>(dailyRewardPanel)) daily->Initialize();
    if (rewardPanel) rewardPanel->Initialize([this] { OnRewardPresented(); });

    // Needs the buy panel set up already, because SetCoin asks it whether to show the mark.
    RefreshCoin();

    for (UIBase* panel :
         std::initializer_list<UIBase*>{addCoinPanel, buyCatPanel, miniGamePanel, tinyGamePanel, successPanel,
                                        dressPanel, decoratePanel, dailyRewardPanel, rewardPanel, settingsPanel,
                                        leavePanel})
        if (panel) OnPanelHideEvent(panel);

    RefreshDressBtn();
    if (normalPanel) {
        // The gift guides wait for the house to find boxes off screen.
        normalPanel->SwitchGiftGuide_Left(false);
        normalPanel->SwitchGiftGuide_Right(false);
    }
    SwitchWPPlayButton(Record().showPlayGame);
    // Must follow the loop that hides the panels: it may open the daily reward, which that loop
    // would close again.
    SwitchBuyCatBtn();
}

// Run once, guarded by initialized_. The actions capture this and read the members at click time,
// so the manager must outlive the buttons' use.
void UIManager::WireButtons() {
    if (normalPanel) {
        UINormalPanel& main = *normalPanel;
        OnClick(main.buyCatBtn, [this] {
            // Filled before it is shown, so the panel never appears with old entries.
            if (buyCatPanel) buyCatPanel->RefreshBuyPanel();
            OnPanelShowEvent(buyCatPanel, true, true);
        });
        OnClick(main.miniGameBtn, [this] {
            if (miniGamePanel) miniGamePanel->RefreshMiniGamePanel();
            OnPanelShowEvent(miniGamePanel, true, true);
            SDKManager::sendUmengEvent(UmengPoint::点击迷你小游戏入口次数);
        });
        OnClick(main.buyCoinBtn, [this] { ShowAddCoinPanel(); });
        OnClick(main.dailyRewardBtn, [this] { OnPanelShowEvent(dailyRewardPanel, true, true); });
        OnClick(main.giftBtn_Left, [this] {
            if (house.cameraGuideToTarget) house.cameraGuideToTarget(true);
        });
        OnClick(main.giftBtn_Right, [this] {
            if (house.cameraGuideToTarget) house.cameraGuideToTarget(false);
        });
        OnClick(main.playTinyGameBtn, [this] { OnPanelShowEvent(tinyGamePanel, true, true); });
        OnClick(main.dressBtn, [this] {
            SDKManager::sendUmengEvent(UmengPoint::装扮屋从ui点入次数);
            EnterToDress(-1);
        });
        OnClick(main.backBtn, [this] { OnNormalPanel_BtnClick_Back(); });
        OnClick(main.settingsBtn, [this] { OnPanelShowEvent(settingsPanel, true, true); });
    }
    if (settingsPanel) OnClick(settingsPanel->closeBtn, [this] { OnPanelHideEvent(settingsPanel); });
    if (leavePanel) {
        OnClick(leavePanel->stayBtn, [this] { OnPanelHideEvent(leavePanel); });
        OnClick(leavePanel->leaveBtn, [this] {
            OnPanelHideEvent(leavePanel);
            OnNormalPanel_BtnClick_Back();
        });
    }
    if (addCoinPanel) {
        OnClick(addCoinPanel->adBtn, [this] { OnAddCoinPanel_BtnClick_Video(); });
        OnClick(addCoinPanel->closeBtn, [this] { OnPanelHideEvent(addCoinPanel); });
    }
    if (buyCatPanel) OnClick(buyCatPanel->closeBtn, [this] { OnPanelHideEvent(buyCatPanel); });
    if (miniGamePanel) OnClick(miniGamePanel->closeBtn, [this] { OnPanelHideEvent(miniGamePanel); });
    if (auto* daily = dynamic_cast<UIDailyRewardPanel*>(dailyRewardPanel))
        OnClick(daily->closeBtn, [this] { OnPanelHideEvent(dailyRewardPanel); });
    if (auto* decorate = dynamic_cast<UIDecoratePanel*>(decoratePanel))
        OnClick(decorate->closeBtn, [this] {
            if (house.switchDecorateState) house.switchDecorateState(false);
        });
    if (successPanel) {
        OnClick(successPanel->closeBtn, [this] { OnBackToHome(); });
        OnClick(successPanel->homeBtn, [this] { OnBackToHome(); });
        OnClick(successPanel->restartBtn, [this] {
            // The success panel goes first, then the same activity starts over through the full
            // PlayMiniGame path, including its cancelling of leftovers.
            OnPanelHideEvent(successPanel);
            PlayMiniGame(miniGame_gameId);
        });
    }
}

// ---------------------------------------------------------------- main panel by progress

void UIManager::SwitchUIRoot(bool show) {
    if (UIRoot) UIRoot->SetActive(show);
}

void UIManager::SwitchWPPlayButton(bool show) {
    if (normalPanel) normalPanel->SwitchPlayGameBtn(show && tinyGamePanel);
}

// Does more than its button: the same progress flag governs the care chooser, the daily reward and
// the wardrobe, and the daily panel may open by itself. It opens at most once per date: the first
// call today stores the date, a second one finds it and returns.
void UIManager::SwitchBuyCatBtn() {
    PlayerData& record = Record();
    bool active = record.showBuyCat;
    if (normalPanel) {
        ShowButton(normalPanel->buyCatBtn, active && buyCatPanel);
        // The care chooser leads somewhere only once the care activities have entries in it.
        ShowButton(normalPanel->miniGameBtn,
                   active && miniGamePanel && !miniGamePanel->miniGameItems.empty());
        ShowButton(normalPanel->dailyRewardBtn, active && dailyRewardPanel);
    }
    if (house.switchWardrobe) house.switchWardrobe(active);
    // CheckDailyState runs after the daily button was switched on above and takes it away again
    // when no reward is left.
    if (!active || !dailyRewardPanel || !CheckDailyState()) return;
    std::string today = engine::WallClock::Now().ToShortDateString();
    if (record.dateShowDailyPanel && *record.dateShowDailyPanel == today) return;
    // Stored and saved before the panel opens, so a restart on the same day does not open it
    // again.
    record.dateShowDailyPanel = today;
    PlayerDataManager::Save();
    OnPanelShowEvent(dailyRewardPanel, true, true);
}

// A reward waits while its entry is not clicked; an empty list counts as nothing waiting. The
// button is only ever hidden here, showing it is up to SwitchBuyCatBtn.
bool UIManager::CheckDailyState() {
    const auto& days = Record().dailyData;
    bool waiting = std::any_of(days.begin(), days.end(), [](const DailyRewardSave& d) { return !d.clicked; });
    if (!waiting && normalPanel) ShowButton(normalPanel->dailyRewardBtn, false);
    return waiting;
}

// ---------------------------------------------------------------- panels

void UIManager::ShowAddCoinPanel() {
    OnPanelShowEvent(addCoinPanel, true, true);
}

void UIManager::ShowRewardPanel(bool isCoin, engine::Transform* tsf, int coin,
                                std::shared_ptr<engine::Sprite> rewardSprite) {
    if (!rewardPanel) return;
    // One presentation at a time, each with its own amount: a reward that arrives while another is
    // presented waits for its end, and every presentation pushes and pops the mask once.
    if (rewardPresenting_) {
        // tsf stays a plain pointer in the queue, so its object has to live until this reward's
        // turn.
        pendingRewards_.push_back({isCoin, tsf, coin, std::move(rewardSprite)});
        return;
    }
    rewardPresenting_ = true;
    OnPanelShowEvent(rewardPanel, false, true);
    rewardPanel->ShowReward(isCoin, tsf, coin, std::move(rewardSprite));
    // The reward being shown may have been the last daily one, in which case the daily button
    // disappears now.
    CheckDailyState();
}

void UIManager::OnRewardPresented() {
    OnPanelHideEvent(rewardPanel);
    // Cleared before the next reward is shown; otherwise ShowRewardPanel would put that reward
    // straight back into the queue.
    rewardPresenting_ = false;
    if (normalPanel) normalPanel->CheckDailyWarn();
    if (pendingRewards_.empty()) return;
    // Taken out from the front, so rewards appear in order of arrival. With A on show and B and C
    // waiting, the end of A shows B and leaves C.
    PendingReward next = std::move(pendingRewards_.front());
    pendingRewards_.pop_front();
    ShowRewardPanel(next.isCoin, next.tsf, next.coin, std::move(next.sprite));
}

void UIManager::ShowSuccessPanel(int gold) {
    // Only a running activity can be won, and only once: a late call after leaving, or a second call
    // of the same play, pays nothing and opens nothing.
    if (!careRunning_) {
        engine::Log::Warning("care activity " + std::to_string(miniGame_gameId) +
                             " is not running; its success is ignored");
        return;
    }
    careRunning_ = false;
    PlayerData& record = Record();
    MiniGameSave& game = record.miniGameData[miniGame_gameId];
    game.miniGameId = miniGame_gameId;
    // Despite its name, lastPlayDt holds the time the rest ends. With a cool-down of 60 seconds, a
    // win at 12:00:00 would store 12:01:00.
    game.lastPlayDt = engine::WallClock::Now().AddSeconds(kCareCooldownSeconds).ToString();
    // The cool-down and the coins reach the store in one save: no quit in between can keep one
    // without the other.
    SetCoin(ExtendTools::SaturatingAdd(Coin(), std::max(gold, 0)));
    engine::Log::Info("care activity " + std::to_string(miniGame_gameId) + " won: " + std::to_string(gold) +
                      " coins, resting until " + *game.lastPlayDt);
    // The handle is kept so that CancelCareActivity can stop the panel before it appears.
    successRoutine_ = StartRoutine(ShowSuccessLater(gold));
}

// Only the presentation waits here; the coins were booked and saved before this routine started,
// so stopping it costs the player nothing.
engine::Routine UIManager::ShowSuccessLater(int gold) {
    co_await engine::WaitSeconds{kSuccessDelay};
    OnPanelShowEvent(successPanel, true, true);
    if (successPanel) successPanel->ShowSuccessPanel(gold);
    SoundManager::getInstance()->PlaySound(SoundName::完成小游戏音效);
}

void UIManager::RefreshCatchInsectProgress(float value) {
    if (auto* care = dynamic_cast<UICarePanel*>(catchInsectPanel)) care->RefreshProgress(value);
}

// Tells all four care panels to leave without checking which one was running, so LeaveActivity
// must cope with an idle panel. Coins already won stay.
void UIManager::CancelCareActivity() {
    StopRoutine(successRoutine_);
    successRoutine_ = {};
    careRunning_ = false;
    for (UIBase* panel : {catchInsectPanel, curePanel, brushToothController, bathPanel})
        if (auto* care = dynamic_cast<UICarePanel*>(panel)) care->LeaveActivity();
}

void UIManager::RefreshDressBtn() {
    // Dress-up needs its panel and a cat out of its nest to dress.
    if (normalPanel) ShowButton(normalPanel->dressBtn, dressPanel && !house.HatchedCatIds().empty());
}

void UIManager::EnterToDress(int catId) {
    // Only a cat out of its nest can be dressed.
    std::vector<int32_t> hatched = house.HatchedCatIds();
    if (!dressPanel || hatched.empty()) return;
    // -1 leaves the choice to the panel. Any other id must be among the hatched cats, or the main
    // panel simply stays.
    if (catId != -1 && std::find(hatched.begin(), hatched.end(), catId) == hatched.end()) return;
    OnPanelShowEvent(dressPanel, true, false);
    if (auto* dress = dynamic_cast<UIDressPanel*>(dressPanel)) dress->ShowDressPanel(catId);
    OnPanelHideEvent(normalPanel);
}

void UIManager::OpenDressPanel() {
    SDKManager::sendUmengEvent(UmengPoint::装扮屋拖宠物进入次数);
    EnterToDress(-1);
}

void UIManager::OnDressPanel_BtnClick_Sure() {
    OnPanelHideEvent(dressPanel);
    // Needed because EnterToDress hid the main panel, which left it inactive with scale 0.
    OnPanelShowEvent(normalPanel, false, false);
}

void UIManager::SwitchDecorateUI(bool show) {
    if (show) {
        OnPanelHideEvent(normalPanel);
        OnPanelShowEvent(decoratePanel, false, false);
        // The first item is selected after the panel has become active.
        if (auto* decorate = dynamic_cast<UIDecoratePanel*>(decoratePanel)) decorate->DefaultSelectItem();
    } else {
        OnPanelHideEvent(decoratePanel);
        OnPanelShowEvent(normalPanel, false, false);
    }
}

// The number is also the index into kCareMusic and the key of the saved result, so the order 0 to
// 3 must stay the same in all three.
UIBase* UIManager::CarePanelOf(int gameType) const {
    switch (gameType) {
        case 0:
            return curePanel;
        case 1:
            return catchInsectPanel;
        case 2:
            return brushToothController;
        case 3:
            return bathPanel;
        default:
            return nullptr;
    }
}

void UIManager::PlayMiniGame(int gameType) {
    // Also protects the music table below, which is indexed with gameType directly.
    if (gameType < 0 || gameType > 3) {
        engine::Log::Error("care activity " + std::to_string(gameType) + " does not exist (0 to 3)");
        return;
    }
    // Whatever an earlier play left pending (a success on its way, a step's delayed call) ends here.
    CancelCareActivity();
    OnPanelHideEvent(miniGamePanel);
    OnPanelHideEvent(normalPanel);
    miniGame_gameId = gameType;
    // Taken anew from the chooser at each start, so a restart plays with the cat selected there.
    if (miniGamePanel) miniGame_catId = miniGamePanel->currentCatId;
    // Set after CancelCareActivity, which clears it, and before StartActivity, so that an activity
    // won at once is still paid.
    careRunning_ = true;
    engine::Log::Info("care activity " + std::to_string(gameType) + " starts on cat " +
                      std::to_string(miniGame_catId));
    if (UIBase* panel = CarePanelOf(gameType)) {
        // Care panels are switched on directly, without mask or scaling, and OnBackToHome switches
        // them off the same way.
        panel->gameObject()->SetActive(true);
        if (auto* care = dynamic_cast<UICarePanel*>(panel)) care->StartActivity(miniGame_catId);
    }
    static constexpr SoundName kCareMusic[] = {SoundName::MiniGameBGM0, SoundName::MiniGameBGM1,
                                               SoundName::MiniGameBGM2, SoundName::MiniGameBGM3};
    SoundManager::getInstance()->SetBGM(kCareMusic[gameType], kMusicVolume);
}

void UIManager::OnBackToHome() {
    // Runs first, while the care panel is still active, and also drops a success panel that has
    // not opened yet.
    CancelCareActivity();
    OnPanelHideEvent(successPanel);
    OnPanelShowEvent(normalPanel, false, false);
    // Shown after the main panel, so the chooser and its mask come to lie in front of it.
    OnPanelShowEvent(miniGamePanel, true, true);
    for (UIBase* panel : {catchInsectPanel, curePanel, brushToothController, bathPanel})
        if (panel) panel->gameObject()->SetActive(false);
    SoundManager::getInstance()->SetBGM(SoundName::Main_BGM, kMusicVolume);
}

// ---------------------------------------------------------------- buttons

void UIManager::OnBuyCatPanel_BtnClick_BuyCat(int32_t catId) {
    const CatBaseInfoExcelItem* row = catBaseInfo ? catBaseInfo->GetExcelItem(catId) : nullptr;
    if (!row) {
        engine::Log::Error("the cat shop has no cat " + std::to_string(catId));
        return;
    }
    PlayerData& record = Record();
    // A function and not a stored result, because it is asked twice: before the purchase, and
    // after the house was told to place the cat.
    auto owned = [&] {
        auto it = record.catData.find(catId);
        return it != record.catData.end() && it->second.unlock;
    };
    if (owned()) return;
    // Having exactly the price is enough. With too little, the coin panel opens on top and the
    // shop stays open beneath it.
    if (Coin() < row->Cost) {
        SoundManager::getInstance()->PlaySound(SoundName::买猫窝钱不够时);
        OnPanelShowEvent(addCoinPanel, true, true);
        return;
    }
    OnPanelHideEvent(buyCatPanel);
    if (house.generateNewCat) house.generateNewCat(catId);
    // The coins go only for a cat that arrived: a house that could not place it keeps the balance.
    if (!owned()) {
        engine::Log::Error("cat " + std::to_string(catId) + " could not be given; no coins were spent");
        return;
    }
    // With 500 coins and a cost of 300 this leaves 200; the save in SetCoin covers the new cat's
    // record as well.
    SetCoin(Coin() - row->Cost);
    SDKManager::SendCatNumUmengPoint();
    if (buyCatPanel) buyCatPanel->RefreshBuyPanel();
}

void UIManager::OnAddCoinPanel_BtnClick_Video() {
    SDKManager::showVideo(
        [this] {
            // Booked inside the callback and not on the click, so the coins and the closing of the
            // panel wait until SDKManager calls back.
            SetCoin(ExtendTools::SaturatingAdd(Coin(), UIAddCoinPanel::kVideoCoins));
            OnPanelHideEvent(addCoinPanel);
            SDKManager::sendUmengEvent(UmengPoint::看视频获得金币次数);
        },
        UmengPoint::NONE, addCoinPanel);
}

void UIManager::OnNormalPanel_BtnClick_Back() {
    // Written before the scene is replaced, so the title screen starts from the current record.
    PlayerDataManager::Save();
    SoundManager::getInstance()->CloseAllSound();
    // Loaded over the next frames: the button's own scene must outlive this click.
    engine::SceneManager::LoadSceneAsync(0);
}

// ---------------------------------------------------------------- keys

UIBase* UIManager::TopPanel() const {
    UIBase* top = nullptr;
    std::pair<int, int> topOrder{0, 0};
    // The casts give the list elements one common type, without which the loop's initializer list
    // could not be deduced.
    for (UIBase* panel : {static_cast<UIBase*>(addCoinPanel), static_cast<UIBase*>(buyCatPanel),
                          static_cast<UIBase*>(miniGamePanel), tinyGamePanel, static_cast<UIBase*>(successPanel),
                          dressPanel, decoratePanel, dailyRewardPanel, static_cast<UIBase*>(rewardPanel),
                          brushToothController, catchInsectPanel, curePanel, bathPanel,
                          static_cast<UIBase*>(settingsPanel), static_cast<UIBase*>(leavePanel)}) {
        if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
        std::pair<int, int> order{panel->SortingOrder(), panel->transform().GetSiblingIndex()};
        if (!top || order > topOrder) {
            top = panel;
            topOrder = order;
        }
    }
    return top;
}

// Returns whether the key was used. With a panel open it acts on the front one alone; with none
// open it asks whether to leave, and a second Esc then presses "stay".
bool UIManager::OnEscape() {
    if (!initialized_ || !UIRoot || !UIRoot->activeInHierarchy()) return false;
    if (UIBase* top = TopPanel()) {
        engine::Button* close = top->CloseButton();
        // A front panel without a usable close button keeps the key from reaching the panels
        // behind it.
        if (!close || !close->gameObject()->activeInHierarchy() || !close->interactable) return false;
        // Presses the button itself, so Esc does exactly what a click does, including actions
        // added elsewhere.
        close->onClick.Invoke();
        return true;
    }
    if (!leavePanel || !normalPanel || !normalPanel->gameObject()->activeInHierarchy()) return false;
    OnPanelShowEvent(leavePanel, true, true);
    return true;
}

// ---------------------------------------------------------------- document fields

void UIManager::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "UICamera", UICamera);
    ctx.ReadRef(f, "UIRoot", UIRoot);
    ctx.ReadRef(f, "maskPanel", maskPanel);
    ctx.ReadRef(f, "normalPanel", normalPanel);
    ctx.ReadRef(f, "addCoinPanel", addCoinPanel);
    ctx.ReadRef(f, "buyCatPanel", buyCatPanel);
    ctx.ReadRef(f, "miniGamePanel", miniGamePanel);
    ctx.ReadRef(f, "tinyGamePanel", tinyGamePanel);
    ctx.ReadRef(f, "successPanel", successPanel);
    ctx.ReadRef(f, "dressPanel", dressPanel);
    ctx.ReadRef(f, "decoratePanel", decoratePanel);
    ctx.ReadRef(f, "dailyRewardPanel", dailyRewardPanel);
    ctx.ReadRef(f, "rewardPanel", rewardPanel);
    ctx.ReadRef(f, "brushToothController", brushToothController);
    ctx.ReadRef(f, "catchInsectPanel", catchInsectPanel);
    ctx.ReadRef(f, "curePanel", curePanel);
    ctx.ReadRef(f, "bathPanel", bathPanel);
    ctx.ReadRef(f, "settingsPanel", settingsPanel);
    ctx.ReadRef(f, "leavePanel", leavePanel);
    // These five values shape the animation in PunchScale; scaleTime is the growing phase, the
    // others the wobble after it.
    ctx.ReadFloat(f, "scaleTime", scaleTime);
    ctx.ReadVec3(f, "punch", punch);
    ctx.ReadFloat(f, "duration", duration);
    ctx.ReadInt(f, "vibrato", vibrato);
    ctx.ReadFloat(f, "elasticity", elasticity);
    ctx.ReadBool(f, "initializeOnStart", initializeOnStart);
}
