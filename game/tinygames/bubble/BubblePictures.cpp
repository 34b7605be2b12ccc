/*
 * Draws a bubble as a tinted disc on the object itself, with three children laid over it: a shine,
 * a mark and a cover. Building a picture sets up the object and then hands over to the same redraw
 * that later changes use. The redraw finds or makes the children by name, hides them, and shows
 * again what the bubble's kind asks for, so nothing is left over from what the bubble was before.
 * Colour bubbles also get a blinking component, which looks up the shine by name at each blink and
 * rests while it is hidden.
 */
#include "BubblePictures.h"

#include "BubbleEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "game/foundation/ShapesOnColours.h"

namespace OrbVolley {

namespace {

// How a mark is drawn, relative to its bubble: `rotation` is in degrees about z, `scale` a
// fraction of the bubble's size, and `stretch` multiplies width and height after that. A pill with
// scale 0.55 and stretch {1, 0.35} on a bubble of 100 becomes 55 by 19.25.
struct Mark {
    const char* shape;
    float rotation;
    float scale;
    glm::vec2 stretch{1.0f, 1.0f};
};

// One shape per colour, each readable at board size.
Mark MarkOf(ColorBubbleType type) {
    // Some shapes serve more than one colour and differ by their turn: the triangle is blue at 0,
    // pink at 90 and yellow at 180 degrees, and the pill lies flat for brown and stands up for
    // white. Changing a rotation here can make two colours look alike.
    switch (type) {
        case ColorBubbleType::Black:
            return {"rounded", 0.0f, 0.42f};
        case ColorBubbleType::Blue:
            return {"triangle", 0.0f, 0.5f};
        case ColorBubbleType::Brown:
            return {"pill", 0.0f, 0.55f, {1.0f, 0.35f}};
        case ColorBubbleType::Green:
            return {"star", 0.0f, 0.58f};
        case ColorBubbleType::Orange:
            return {"ring", 0.0f, 0.5f};
        case ColorBubbleType::Pink:
            return {"triangle", 90.0f, 0.5f};
        case ColorBubbleType::Purple:
            return {"rounded", 45.0f, 0.38f};
        case ColorBubbleType::Red:
            return {"circle", 0.0f, 0.32f};
        case ColorBubbleType::White:
            return {"pill", 90.0f, 0.55f, {1.0f, 0.35f}};
        case ColorBubbleType::Yellow:
            return {"triangle", 180.0f, 0.5f};
    }
    // Reached only with a value outside the enum, since each colour returns above.
    return {"circle", 0.0f, 0.3f};
}

// Finds the child by name or makes it, which is what lets a picture be redrawn without piling up
// children. The parent needs a RectTransform, as its size is copied, and an existing child of that
// name needs an Image, as the callers use the result unchecked.
engine::Image* Child(engine::GameObject& parent, const char* name) {
    for (auto& child : parent.children())
        if (child->name == name) return child->GetComponent<engine::Image>();
    auto* g = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Require(*g);
    rect.sizeDelta = parent.GetComponent<engine::RectTransform>()->sizeDelta;
    auto* image = g->AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Sets sprite, colour, size, turn and position each time, so nothing stays from an earlier look.
// The position goes back to the centre, so a caller that wants the image elsewhere must move it
// after this call.
void Show(engine::Image* image, const char* shape, glm::vec4 colour, float size, float rotation = 0.0f,
          glm::vec2 stretch = {1.0f, 1.0f}) {
    image->gameObject()->SetActive(true);
    image->sprite = engine::ShapeSprites::Get(shape);
    image->color = colour;
    auto& rect = engine::RectTransform::Require(*image->gameObject());
    rect.sizeDelta = glm::vec2(size) * stretch;
    rect.localRotation = glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, rotation)));
    rect.localPosition = glm::vec3(0.0f);
}

// The object is kept, merely switched off, so the next Show can reuse it.
void Hide(engine::Image* image) {
    image->gameObject()->SetActive(false);
}

// The shine's opacity at rest. The redraw and the blink share it, so a flash ends at the value the
// picture was drawn with.
constexpr float kShineAlpha = 0.35f;

}  // namespace

// Needed before the first Update: an unseeded minstd_rand starts from the same state in each
// bubble, so bubbles made together would blink together.
void BubbleBlink::Seed(int id) {
    random_.seed(MixedSeed(static_cast<unsigned>(id)));
}

void BubbleBlink::Update() {
    timer += engine::Time::deltaTime();
    // Subtracting the rate instead of zeroing the timer carries the remainder over. With a rate of
    // 5 s, a timer that has reached 11 s gives two draws and keeps 1 s.
    while (timer >= GameplayConstants::BubbleBlinkRate) {
        timer -= GameplayConstants::BubbleBlinkRate;
        if (std::bernoulli_distribution(0.5)(random_)) Blink();
    }
}

void BubbleBlink::Blink() {
    // Counted before the checks below, so the count also rises when there is no shine to flash.
    blinks += 1;
    engine::GameObject* shine = gameObject()->FindChild("Shine");
    auto* image = shine && shine->activeSelf() ? shine->GetComponent<engine::Image>() : nullptr;
    // Without a visible shine, as when the picture was redrawn as a blocker, the squint is skipped
    // too.
    if (!image) return;
    // The fade returns to the value it started from. Starting while an older flash was half done
    // would leave the shine too bright, so that one is stopped and the resting opacity restored
    // first.
    engine::Tweens::Kill(image);
    image->SetAlpha(kShineAlpha);
    engine::Tweens::DOFade(
        image, [image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); }, 1.0f, 0.15f)
        .SetLoops(2, engine::LoopType::Yoyo);
    // A squint, unless the bubble is busy moving (a landing, a push, a swap).
    auto& rect = engine::RectTransform::Require(*gameObject());
    if (engine::Tweens::IsTweening(&rect)) return;
    // The squint also returns to its starting scale, so it must start from full size: 1 to 0.86
    // and back in 0.24 s.
    rect.localScale = glm::vec3(1.0f);
    engine::Tweens::DOScaleY(rect, 0.86f, 0.12f).SetLoops(2, engine::LoopType::Yoyo);
}

// The disc's tint, opaque for each colour; a value outside the enum gives plain white.
glm::vec4 BubblePictures::ColorOf(ColorBubbleType type) {
    switch (type) {
        case ColorBubbleType::Black:
            return {0.22f, 0.22f, 0.26f, 1.0f};
        case ColorBubbleType::Blue:
            return {0.24f, 0.52f, 0.95f, 1.0f};
        case ColorBubbleType::Brown:
            return {0.58f, 0.38f, 0.22f, 1.0f};
        case ColorBubbleType::Green:
            return {0.30f, 0.78f, 0.36f, 1.0f};
        case ColorBubbleType::Orange:
            return {1.0f, 0.58f, 0.16f, 1.0f};
        case ColorBubbleType::Pink:
            return {1.0f, 0.55f, 0.78f, 1.0f};
        case ColorBubbleType::Purple:
            return {0.62f, 0.38f, 0.90f, 1.0f};
        case ColorBubbleType::Red:
            return {0.93f, 0.26f, 0.26f, 1.0f};
        case ColorBubbleType::White:
            return {0.95f, 0.95f, 0.95f, 1.0f};
        case ColorBubbleType::Yellow:
            return {1.0f, 0.86f, 0.2f, 1.0f};
    }
    return glm::vec4(1.0f);
}

engine::GameObject* BubblePictures::Create(engine::GameObject* parent, const Bubble& bubble, float size,
                                           bool shapesOn) {
    auto* g = engine::GameObject::Create("Bubble" + std::to_string(bubble.id), parent);
    auto& rect = engine::RectTransform::Require(*g);
    // Anchored to the parent's lower left corner, so positions count from there. A caller that
    // wants it centred, like the goal rows of the popups, sets the anchors again.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.sizeDelta = glm::vec2(size);
    // Must come before Apply, which fetches this image from the object and uses it unchecked.
    auto* body = g->AddComponent<engine::Image>();
    body->raycastTarget = false;
    Apply(*g, bubble, size, shapesOn);
    // Decided once, at creation: Apply neither adds nor removes the blinking.
    if (bubble.IsColor()) g->AddComponent<BubbleBlink>()->Seed(bubble.id);
    return g;
}

void BubblePictures::Apply(engine::GameObject& g, const Bubble& bubble, float size, bool shapesOn) {
    auto* body = g.GetComponent<engine::Image>();
    engine::Image* shine = Child(g, "Shine");
    engine::Image* mark = Child(g, "Mark");
    engine::Image* cover = Child(g, "Cover");
    body->sprite = engine::ShapeSprites::Get("circle");
    const glm::vec4 ink{0.1f, 0.08f, 0.12f, 0.6f};
    // Hidden first, then shown again as needed, so a cover or mark the bubble has lost disappears.
    Hide(shine);
    Hide(mark);
    Hide(cover);
    switch (bubble.kind) {
        case BubbleKind::None:
            break;
        case BubbleKind::Color: {
            body->color = ColorOf(bubble.color());
            // On a bubble of 100 the shine is 30 by 18, turned by 35 degrees. It is moved 20 left
            // and 22 up afterwards, because Show puts it in the centre.
            Show(shine, "circle", {1.0f, 1.0f, 1.0f, kShineAlpha}, size * 0.3f, 35.0f, {1.0f, 0.6f});
            engine::RectTransform::Require(*shine->gameObject()).localPosition =
                glm::vec3(-size * 0.2f, size * 0.22f, 0.0f);
            if (shapesOn) {
                Mark m = MarkOf(bubble.color());
                // Dark ink would be lost on the black disc, so that colour gets a white mark.
                glm::vec4 c =
                    bubble.color() == ColorBubbleType::Black ? glm::vec4(1.0f, 1.0f, 1.0f, 0.85f) : ink;
                Show(mark, m.shape, c, size * m.scale, m.rotation, m.stretch);
            }
            // The ice ring is a little larger than the disc and frames it: 54 on a bubble of 50.
            // The cloud, at 48, lies within the disc and lets the colour through faintly.
            if (bubble.cover == CoverType::Ice)
                Show(cover, "ring", {0.75f, 0.92f, 1.0f, 0.95f}, size * 1.08f);
            if (bubble.cover == CoverType::Cloud)
                Show(cover, "circle", {1.0f, 1.0f, 1.0f, 0.78f}, size * 0.96f);
            break;
        }
        case BubbleKind::Blocker:
            // `type` is a plain number whose meaning depends on `kind`, so it may be cast to this
            // enum only inside this case.
            switch (static_cast<BlockerBubbleType>(bubble.type)) {
                case BlockerBubbleType::Stone:
                    body->color = {0.55f, 0.53f, 0.5f, 1.0f};
                    Show(mark, "rounded", {0.4f, 0.38f, 0.36f, 1.0f}, size * 0.55f, 20.0f);
                    break;
                case BlockerBubbleType::IronBubble:
                    body->color = {0.36f, 0.4f, 0.46f, 1.0f};
                    Show(mark, "ring", {0.8f, 0.84f, 0.9f, 1.0f}, size * 0.7f);
                    break;
                case BlockerBubbleType::VoidBubble:
                    body->color = {0.16f, 0.1f, 0.22f, 1.0f};
                    Show(mark, "ring", {0.7f, 0.5f, 1.0f, 0.9f}, size * 0.85f);
                    break;
                case BlockerBubbleType::StickyBubble:
                    body->color = {0.55f, 0.85f, 0.3f, 1.0f};
                    Show(mark, "circle", {0.3f, 0.55f, 0.12f, 1.0f}, size * 0.5f);
                    break;
            }
            break;
        case BubbleKind::Booster:
            body->color = {0.18f, 0.16f, 0.2f, 1.0f};
            if (bubble.type == static_cast<int>(BoosterBubbleType::Bomb))
                Show(mark, "star", {1.0f, 0.6f, 0.2f, 1.0f}, size * 0.7f);
            else if (bubble.type == static_cast<int>(BoosterBubbleType::HorizontalBomb))
                Show(mark, "pill", {1.0f, 0.8f, 0.3f, 1.0f}, size * 0.8f, 0.0f, {1.0f, 0.3f});
            else
                Show(mark, "star", {1.0f, 0.45f, 0.85f, 1.0f}, size * 0.7f);
            break;
        case BubbleKind::Collectable:
            body->color = {0.45f, 0.8f, 0.95f, 1.0f};
            Show(mark, "triangle", {1.0f, 0.55f, 0.2f, 1.0f}, size * 0.55f, -90.0f, {1.0f, 0.7f});
            break;
        case BubbleKind::Special:
            body->color = {1.0f, 0.95f, 0.55f, 1.0f};
            Show(mark, "star", {1.0f, 0.6f, 0.1f, 1.0f}, size * 0.75f);
            break;
        case BubbleKind::Purchasable:
            body->color = {0.95f, 0.95f, 1.0f, 1.0f};
            // SuperAim and CircleBomb have no picture of their own here; both take the ring of the
            // last branch.
            if (bubble.type == static_cast<int>(PurchasableBoosterBubbleType::RainbowBubble))
                Show(mark, "star", {0.95f, 0.3f, 0.6f, 1.0f}, size * 0.7f);
            else if (bubble.type == static_cast<int>(PurchasableBoosterBubbleType::HorizontalBomb))
                Show(mark, "pill", {0.9f, 0.4f, 0.1f, 1.0f}, size * 0.8f, 0.0f, {1.0f, 0.3f});
            else
                Show(mark, "ring", {0.9f, 0.3f, 0.1f, 1.0f}, size * 0.75f);
            break;
    }
}

bool BubblePictures::ShapesOnColours() {
    return ShapesOnColours::IsOn();
}

void BubblePictures::SetShapesOnColours(bool on) {
    ShapesOnColours::Set(on);
}

}  // namespace OrbVolley
