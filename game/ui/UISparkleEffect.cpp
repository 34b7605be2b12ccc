/*
 * Throws a ring of star pictures outward and hides each one when its fade ends. The stars are
 * built once as children, reused by later bursts and rebuilt only when count has changed. Play can
 * interrupt a burst: it kills the old tweens, puts each star back in the centre and starts again.
 * The active state of the stars is the only record of whether a burst is running, and isPlaying
 * reads it.
 */
#include "UISparkleEffect.h"

#include <cmath>

#include "UIIcons.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Tweens;

void UISparkleEffect::BuildStars() {
    if (static_cast<int>(stars_.size()) == count) return;
    for (auto* star : stars_) engine::Object::Destroy(star->gameObject());
    stars_.clear();
    for (int i = 0; i < count; ++i) {
        auto* g = engine::GameObject::Create("star" + std::to_string(i), gameObject());
        auto& rect = engine::RectTransform::Require(*g);
        rect.sizeDelta = glm::vec2(starSize);
        auto* image = g->AddComponent<engine::Image>();
        image->sprite = UIIcons::Get("star");
        // The stars fly over the interface and must not catch clicks meant for the buttons
        // beneath.
        image->raycastTarget = false;
        image->color = color;
        g->SetActive(false);
        stars_.push_back(image);
    }
}

void UISparkleEffect::Play() {
    BuildStars();
    for (int i = 0; i < count; ++i) {
        engine::Image* star = stars_[static_cast<size_t>(i)];
        engine::GameObject* g = star->gameObject();
        auto& rect = engine::RectTransform::Require(*g);
        // Movement and scale are tweened on the rect, the fade on the image, so both need a kill.
        // A surviving fade would switch the star off in the middle of the new burst.
        Tweens::Kill(&rect);
        Tweens::Kill(star);
        g->SetActive(true);
        rect.localPosition = glm::vec3(0.0f);
        rect.localScale = glm::vec3(0.2f);
        star->color = color;
        // Spreads the stars evenly, turned by a quarter step: with 8 stars the first flies at
        // 11.25 degrees and the others follow 45 degrees apart.
        float angle = 2.0f * static_cast<float>(M_PI) * (i + 0.25f) / count;
        // Odd stars fly 70% as far, so a radius of 70 gives alternating reaches of 70 and 49.
        float reach = radius * (i % 2 == 0 ? 1.0f : 0.7f);
        glm::vec3 end{std::cos(angle) * reach, std::sin(angle) * reach, 0.0f};
        Tweens::DOLocalMove(rect, end, duration).SetEase(engine::Ease::OutCubic);
        Tweens::DOScale(rect, 1.0f, duration * 0.4f).SetEase(engine::Ease::OutBack);
        // At 0.6 seconds, a star is full size after 0.24, starts to fade at 0.3 and goes out at
        // 0.6, just as its movement ends.
        Tweens::DOFade(
            star, [star] { return star->color.w; }, [star](float a) { star->color.w = a; }, 0.0f,
            duration * 0.5f)
            .SetDelay(duration * 0.5f)
            .OnComplete([g] { g->SetActive(false); });
    }
}

bool UISparkleEffect::isPlaying() const {
    for (auto* star : stars_)
        if (star->gameObject()->activeSelf()) return true;
    return false;
}

void UISparkleEffect::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "count", count);
    ctx.ReadFloat(f, "radius", radius);
    ctx.ReadFloat(f, "duration", duration);
    ctx.ReadFloat(f, "starSize", starSize);
    ctx.ReadColor(f, "color", color);
    if (count < 0 || count > 64) {
        ctx.Fail("count", "must be between 0 and 64");
        // A count out of range falls back to 8; 0 is allowed and gives a burst without stars.
        count = 8;
    }
}
