/*
 * Shows popup documents on a canvas and fills in their texts, buttons and goal rows by path. A tag
 * set on opening is the sole record that a popup is open: the open check looks for it on the
 * canvas's direct children, and closing takes it off again. The helpers accept a null popup or a
 * path that leads nowhere; for texts and buttons this is logged. Goal rows can be filled again at
 * any time, since their pictures are reused where they fit.
 */
#include "BubblePopups.h"

#include <algorithm>

#include "BubblePictures.h"
#include "GameState.h"
#include "LevelInfo.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "game/ui/UIIcons.h"

namespace OrbVolley {

namespace {

const char* const kPopupTag = "BubblePopup";

// The picture of a goal in its row's "Icon": a bubble like the board's, or a leaf.
void ShowGoalPicture(engine::GameObject& icon, const LevelGoal& goal, bool shapesOn) {
    const bool leaf = goal.kind == LevelGoal::Variant::CollectLeavesGoal;
    // The two sorts of picture have different names, so one of the wrong sort is recognised and
    // removed below, while one of the right sort is kept and updated.
    const char* name = leaf ? "Leaf" : "Picture";
    for (auto& child : icon.children())
        if (child->name != name) engine::Object::Destroy(child.get());
    engine::GameObject* picture = icon.FindChild(name);
    float size = engine::RectTransform::Require(icon).sizeDelta.x;
    if (leaf) {
        // A leaf looks the same for each goal, so an existing one needs no update.
        if (picture) return;
        picture = engine::GameObject::Create(name, &icon);
        auto& rect = engine::RectTransform::Require(*picture);
        // A slim pill: 22 by 36 in an icon 40 wide.
        rect.sizeDelta = {size * 0.55f, size * 0.9f};
        rect.localRotation = glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, -30.0f)));
        auto* image = picture->AddComponent<engine::Image>();
        image->sprite = engine::ShapeSprites::Get("pill");
        image->color = {0.35f, 0.75f, 0.3f, 1.0f};
        image->raycastTarget = false;
        return;
    }
    Bubble bubble;
    bubble.kind = BubbleKind::Color;
    // Holds for the colour goals; a goal for collectables replaces both kind and type just below.
    bubble.type = goal.CountedColor();
    if (goal.kind == LevelGoal::Variant::CollectCollectablesGoal) {
        bubble.kind = BubbleKind::Collectable;
        bubble.type = goal.Type;
    }
    if (picture) {
        BubblePictures::Apply(*picture, bubble, size, shapesOn);
        return;
    }
    picture = BubblePictures::Create(&icon, bubble, size, shapesOn);
    // Create named it after the bubble's id. Without the new name the next call would not
    // recognise the picture, and would destroy and rebuild it.
    picture->name = name;
    auto& rect = engine::RectTransform::Require(*picture);
    // Create anchors to the lower left corner, as the board needs; in an icon the picture belongs
    // in the middle.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

// Gives nullptr without a canvas or when the document can't be loaded. Nothing here stops the same
// popup from being opened twice, so a caller that minds asks AnyOpen first.
engine::GameObject* BubblePopups::Open(engine::GameObject* canvas, const std::string& name) {
    if (!canvas) return nullptr;
    auto prefab = engine::Prefab::Load("Popups/" + name);
    if (!prefab) return nullptr;
    engine::GameObject* popup = prefab->Instantiate(canvas);
    popup->name = name;
    popup->tag = kPopupTag;
    popup->SetActive(true);
    popup->transform().SetAsLastSibling();
    return popup;
}

void BubblePopups::Close(engine::GameObject* popup) {
    if (!popup) return;
    // Hidden and untagged before Destroy, so AnyOpen stops counting it at once, even if the object
    // itself goes later.
    popup->SetActive(false);
    popup->tag = "Untagged";
    engine::Object::Destroy(popup);
}

void BubblePopups::SetText(engine::GameObject* popup, const std::string& path, const std::string& text) {
    engine::GameObject* g = popup ? popup->FindChild(path) : nullptr;
    if (auto* t = g ? g->GetComponent<engine::Text>() : nullptr)
        t->text = text;
    else
        engine::Log::Warning("bubble popup has no text " + path);
}

// Silent when the path is missing, unlike the text and button helpers, so it suits parts that not
// every popup has.
void BubblePopups::SetActive(engine::GameObject* popup, const std::string& path, bool active) {
    if (engine::GameObject* g = popup ? popup->FindChild(path) : nullptr) g->SetActive(active);
}

void BubblePopups::OnClick(engine::GameObject* popup, const std::string& path, std::function<void()> action) {
    engine::GameObject* g = popup ? popup->FindChild(path) : nullptr;
    // Adds to the button's listeners and removes none, so wiring the same button twice runs both
    // actions.
    if (auto* b = g ? g->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener(std::move(action));
    else
        engine::Log::Warning("bubble popup has no button " + path);
}

bool BubblePopups::AnyOpen(engine::GameObject* canvas) {
    if (!canvas) return false;
    for (auto& child : canvas->children())
        if (child->tag == kPopupTag && child->activeSelf()) return true;
    return false;
}

void BubblePopups::ShowGoals(engine::GameObject* root, const std::vector<LevelGoal>& goals, const GameState* state,
                             bool shapesOn) {
    // There are three rows at most: a goal beyond the third gets none, and a row the document
    // lacks is skipped.
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* row = root ? root->FindChild("Goals/Goal" + std::to_string(i)) : nullptr;
        if (!row) continue;
        row->SetActive(i < goals.size());
        if (i >= goals.size()) continue;
        const LevelGoal& goal = goals[i];
        SetText(row, "Text", goal.Text());
        engine::GameObject* icon = row->FindChild("Icon");
        if (icon) ShowGoalPicture(*icon, goal, shapesOn);
        // In a popup the rows stand centred as a block, each picture just before its text.
        engine::GameObject* label = row->FindChild("Text");
        // A row with a "Count" keeps the place its document gave it.
        if (icon && label && !row->FindChild("Count")) {
            float gap = engine::RectTransform::Require(*row).sizeDelta.y;
            // Centres the block around 0. Three rows of height 40 have mid 1 and stand at 40, 0
            // and -40; two have mid 0.5 and stand at 20 and -20.
            float mid = (static_cast<float>(std::min<size_t>(goals.size(), 3)) - 1.0f) * 0.5f;
            engine::RectTransform::Require(*row).SetAnchoredPosition({0.0f, (mid - static_cast<float>(i)) * gap});
            float size = engine::RectTransform::Require(*icon).sizeDelta.x;
            // Read after SetText above, as the width must be that of the new text.
            float width = label->GetComponent<engine::Text>()->preferredWidth();
            // Picture, gap of 8 and text are centred as one. With a picture of 40 and a text of
            // 100, the text sits at 24 and the picture at -54, so together they span -74 to 74.
            // The mark then stands at 100, 26 past the end.
            engine::RectTransform::Require(*label).SetAnchoredPosition({(size + 8.0f) * 0.5f, 0.0f});
            engine::RectTransform::Require(*icon).SetAnchoredPosition({-width * 0.5f - 4.0f, 0.0f});
            if (engine::GameObject* mark = row->FindChild("Mark"))
                engine::RectTransform::Require(*mark).SetAnchoredPosition({(size + 8.0f + width) * 0.5f + 26.0f, 0.0f});
        }
        // Without a state there is no progress to show, so "Mark" and "Count" stay as they are.
        if (!state) continue;
        if (engine::GameObject* mark = row->FindChild("Mark"))
            if (auto* image = mark->GetComponent<engine::Image>()) {
                bool reached = goal.IsComplete(*state);
                image->sprite = UIIcons::Get(reached ? "check" : "close");
                image->color = reached ? glm::vec4(0.3f, 0.72f, 0.36f, 1.0f) : glm::vec4(0.91f, 0.3f, 0.25f, 1.0f);
            }
        if (row->FindChild("Count"))
            SetText(row, "Count", std::to_string(goal.Progress(*state)) + "/" + std::to_string(goal.Amount));
    }
}

}  // namespace OrbVolley
