/*
 * Runs the level map. Start wires the buttons, paints the map through Refresh and places the
 * avatar, walking it over from the last played level when a win has just unlocked a new one.
 * ProgressStore holds the state behind it: lives, stars and the next level decide what is drawn
 * and what may be pressed. A press goes through OnLevelButton, which stores the shuffled colours
 * and opens the start popup, and then through Play, which swaps the scenes.
 */
#include "LevelScreen.h"

#include <algorithm>

#include "BubblePictures.h"
#include "BubblePopups.h"
#include "BubbleTexts.h"
#include "GameConfiguration.h"
#include "LevelInfo.h"
#include "ProgressStore.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace OrbVolley {

using engine::GameObject;


// Gives null when the scene has no button for the level, so callers check the result; numLevels
// may then exceed the buttons present.
GameObject* LevelScreen::ButtonOf(int level) const {
    return gameObject()->FindChild("LevelButtons/Level" + std::to_string(level));
}

void LevelScreen::Start() {
    // The game scene goes when the map comes back.
    if (engine::SceneManager::GetSceneByName("GameScreen"))
        engine::SceneManager::UnloadSceneAsync("GameScreen");
    // Each listener captures its own copy of n, so a button keeps its level after the loop has
    // moved on.
    for (int n = 1; n <= numLevels; ++n)
        if (GameObject* b = ButtonOf(n))
            if (auto* button = b->GetComponent<engine::Button>())
                button->onClick.AddListener([this, n] { OnLevelButton(n); });
    if (GameObject* lives = gameObject()->FindChild("LivesPill"))
        if (auto* button = lives->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { OpenLivesPopup(); });
    Refresh();
    // Winning the last level moves NextLevel past the map. With 15 levels and a stored 16, the
    // avatar stays on button 15.
    int current = std::min(ProgressStore::NextLevel(), numLevels);
    GameObject* avatar = gameObject()->FindChild("Avatar");
    GameObject* at = ButtonOf(current);
    // RecordPassed sets the flag to 1 only when the won level was the current one, so a replay of
    // an older level places the avatar without a walk.
    if (ProgressStore::UnlockedNextLevel() == 1 && ProgressStore::LastSelectedLevel() > 0) {
        StartRoutine(MoveAvatar(std::min(ProgressStore::LastSelectedLevel(), numLevels), current));
    } else if (avatar && at) {
        auto& r = engine::RectTransform::Require(*avatar);
        r.SetAnchoredPosition(engine::RectTransform::Require(*at).anchoredPosition() +
                              glm::vec2(0.0f, 62.0f));
    }
}

engine::Routine LevelScreen::MoveAvatar(int from, int to) {
    GameObject* avatar = gameObject()->FindChild("Avatar");
    GameObject* a = ButtonOf(from);
    GameObject* b = ButtonOf(to);
    if (!avatar || !a || !b) co_return;
    auto* r = &engine::RectTransform::Require(*avatar);
    r->SetAnchoredPosition(engine::RectTransform::Require(*a).anchoredPosition() + glm::vec2(0.0f, 62.0f));
    co_await engine::WaitSeconds{0.5f};
    // The target is read after the wait, so it uses the button's position at that moment. The
    // avatar stands 62 units above a button, the same offset as in Start.
    glm::vec2 end = engine::RectTransform::Require(*b).anchoredPosition() + glm::vec2(0.0f, 62.0f);
    engine::Tweens::DOAnchorPos(
        r, [r] { return r->anchoredPosition(); }, [r](const glm::vec2& v) { r->SetAnchoredPosition(v); }, end,
        0.8f);
}

void LevelScreen::Refresh() {
    if (GameObject* lives = gameObject()->FindChild("LivesPill/Lives"))
        if (auto* t = lives->GetComponent<engine::Text>()) t->text = std::to_string(ProgressStore::Lives());
    // Not capped here, unlike in Start: when all 15 levels are won this is 16, no button gets the
    // current colour and all show as completed.
    int current = ProgressStore::NextLevel();
    for (int n = 1; n <= numLevels; ++n) {
        GameObject* b = ButtonOf(n);
        if (!b) continue;
        int stars = ProgressStore::LevelStars(n);
        bool locked = n > current;
        auto* image = b->GetComponent<engine::Image>();
        // Orange marks the current level, grey a locked one and green a completed one. The current
        // level is tested first and is never locked, because locked means strictly greater.
        if (image)
            image->color = n == current ? glm::vec4(1.0f, 0.62f, 0.26f, 1.0f)
                           : locked     ? glm::vec4(0.62f, 0.6f, 0.66f, 1.0f)
                                        : glm::vec4(0.36f, 0.72f, 0.42f, 1.0f);
        if (GameObject* lock = b->FindChild("Lock")) lock->SetActive(locked);
        for (int s = 1; s <= 3; ++s)
            if (GameObject* star = b->FindChild("Stars/Star" + std::to_string(s)))
                if (auto* si = star->GetComponent<engine::Image>())
                    si->color =
                        s <= stars ? glm::vec4(1.0f, 0.82f, 0.2f, 1.0f) : glm::vec4(0.36f, 0.3f, 0.28f, 0.4f);
        if (GameObject* starsRow = b->FindChild("Stars")) starsRow->SetActive(!locked);
    }
}

void LevelScreen::OpenLivesPopup() {
    // One popup at a time: a second press while any popup is open does nothing.
    if (BubblePopups::AnyOpen(gameObject())) return;
    GameObject* popup = BubblePopups::Open(gameObject(), "LivesPopup");
    // Fills the whole popup from the store, so it can run again after each refill. It holds copies
    // of this and the popup pointer because the refill button keeps it after this method has
    // returned.
    auto show = [this, popup](const std::string& note) {
        const auto& config = GameConfiguration::Get();
        int lives = ProgressStore::Lives();
        BubblePopups::SetText(popup, "LivesText",
                              std::to_string(lives) + " / " + std::to_string(config.MaxLives));
        BubblePopups::SetText(
            popup, "NextLife",
            lives >= config.MaxLives ? BubbleTexts::LivesFull()
                                     : BubbleTexts::NextLifeAt(ProgressStore::NextLifeTime()));
        BubblePopups::SetText(popup, "Price", BubbleTexts::RefillPrice(config.LivesRefillCost));
        // A note, such as the one for too few coins, takes the place of the coin balance until the
        // next call with an empty note.
        BubblePopups::SetText(
            popup, "Coins",
            note.empty() ? BubbleTexts::CoinsHeld(ProgressStore::Coins()) : note);
        // The map's own lives pill is repainted too, or it would keep the old number behind the
        // popup after a refill.
        Refresh();
    };
    show("");
    BubblePopups::OnClick(popup, "refillBtn",
                          [show] { show(ProgressStore::RefillLives() ? "" : BubbleTexts::NotEnoughCoins()); });
    BubblePopups::OnClick(popup, "closeBtn", [popup] { BubblePopups::Close(popup); });
}

void LevelScreen::OnLevelButton(int level) {
    // Locked buttons carry a listener like the others, so the lock is enforced here and not only
    // by colour.
    if (level > ProgressStore::NextLevel() || BubblePopups::AnyOpen(gameObject())) return;
    // A missing document and one that LoadLevel refuses both leave info null and end in the same
    // alert.
    auto info = LevelExists(level) ? LoadLevel(level) : nullptr;
    if (!info) {
        GameObject* alert = BubblePopups::Open(gameObject(), "AlertPopup");
        BubblePopups::SetText(alert, "Text", BubbleTexts::NoSuchLevel());
        BubblePopups::OnClick(alert, "okBtn", [alert] { BubblePopups::Close(alert); });
        return;
    }
    // The loaded level is const, so a copy is shuffled. It is stored before the popup opens, so
    // the goals shown below and the stored list use the same order.
    std::vector<ColorBubbleType> colors = info->AvailableColors;
    std::shuffle(colors.begin(), colors.end(), engine::Random::Engine());
    ProgressStore::SetAvailableColors(colors);
    popup_ = BubblePopups::Open(gameObject(), "StartGamePopup");
    BubblePopups::SetText(popup_, "TitleRibbon/Title", BubbleTexts::LevelTitle(level));
    BubblePopups::SetText(popup_, "BubblesText", BubbleTexts::NumBubbles(info->NumBubbles));
    int stars = ProgressStore::LevelStars(level);
    for (int s = 1; s <= 3; ++s)
        BubblePopups::SetActive(popup_, "Stars/Star" + std::to_string(s) + "/On", s <= stars);
    // A random-colour goal shows the colour its slot received.
    std::vector<LevelGoal> goals = info->Goals;
    // The slot number wraps around the shuffled list: slot 4 with 3 colours takes colors[1]. Only
    // the local copy of the goals is changed.
    for (LevelGoal& g : goals)
        if (g.kind == LevelGoal::Variant::CollectRandomBubblesGoal && !colors.empty())
            g.ConcreteType = static_cast<int>(colors[static_cast<size_t>(g.Type) % colors.size()]);
    BubblePopups::ShowGoals(popup_, goals, nullptr, BubblePictures::ShapesOnColours());
    // The close handler keeps this pointer by value, so it closes the popup it belongs to whatever
    // popup_ holds by then.
    GameObject* popup = popup_;
    BubblePopups::OnClick(popup, "playBtn", [this, level] { Play(level); });
    BubblePopups::OnClick(popup, "closeBtn", [this, popup] {
        BubblePopups::Close(popup);
        popup_ = nullptr;
    });
}

void LevelScreen::Play(int level) {
    // Stored before the scenes change, because the next Start uses it as the place the avatar
    // walks from.
    ProgressStore::SetLastSelectedLevel(level);
    // An additive load leaves the map in place, so the map is unloaded by its own call. Start does
    // the reverse when the map returns.
    engine::SceneManager::LoadSceneAsync("GameScreen", engine::LoadSceneMode::Additive);
    engine::SceneManager::UnloadSceneAsync("LevelScreen");
}

void LevelScreen::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "numLevels", numLevels);
}

}  // namespace OrbVolley
