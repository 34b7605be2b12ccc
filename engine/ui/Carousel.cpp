/*
 * Keeps one fractional position, counted in pages, and turns it into page places and scales in
 * LayoutPages. Steps, selections and drag releases pick a whole target page, report it through
 * Choose and then start a glide, which LateUpdate advances in unscaled time. While looping, the
 * position may run outside the page range; Wrap brings page numbers back into it, and a finished
 * glide folds the position in as well.
 */
#include "Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Carousel::Awake() {
    RectTransform::Require(*gameObject());
}

RectTransform& Carousel::ContentRect() const {
    if (RectTransform* c = content.Get()) return *c;
    return RectTransform::Require(*gameObject());
}

std::vector<RectTransform*> Carousel::Pages() const {
    std::vector<RectTransform*> pages;
    for (auto& child : ContentRect().gameObject()->children())
        if (child->activeSelf() && !child->IsDestroyed()) pages.push_back(&RectTransform::Require(*child));
    return pages;
}

int Carousel::pageCount() const {
    return static_cast<int>(Pages().size());
}

int Carousel::Wrap(int index) const {
    int n = pageCount();
    if (n <= 0) return 0;
    if (!loop) return std::clamp(index, 0, n - 1);
    // The remainder of a negative number is negative in C++, hence the second step: with 5 pages,
    // -1 gives -1, then 4.
    return ((index % n) + n) % n;
}

void Carousel::Choose(int page, int direction) {
    page = Wrap(page);
    if (page == current_) return;
    // Set before the event, so a listener that reads currentPage() already sees the new page.
    current_ = page;
    onPageChanged.Invoke(page, direction);
}

void Carousel::GlideTo(float target) {
    snapFrom_ = position_;
    snapTo_ = target;
    snapElapsed_ = 0;
    snapping_ = true;
    if (snapTime <= 0) {
        position_ = target;
        snapping_ = false;
    }
}

void Carousel::Step(int direction) {
    int n = pageCount();
    if (n == 0) return;
    // During a glide the step counts from its target, not from the moving position, so two quick
    // calls to Next advance two pages.
    float base = snapping_ ? snapTo_ : std::round(position_);
    float target = base + static_cast<float>(direction);
    if (!loop) target = std::clamp(target, 0.0f, static_cast<float>(n - 1));
    if (target == base && !snapping_) return;
    Choose(static_cast<int>(std::lround(target)), direction);
    GlideTo(target);
}

void Carousel::SelectPage(int index, bool animate) {
    int n = pageCount();
    if (n == 0) return;
    index = Wrap(index);
    float base = snapping_ ? snapTo_ : std::round(position_);
    int from = Wrap(static_cast<int>(std::lround(base)));
    int delta = index - from;
    if (loop) {
        // The short way round; halfway round counts forward.
        if (delta > n / 2) delta -= n;
        // With 5 pages, going from 0 to 4 turns 4 into -1. With 4 pages, going from 2 to 0 is -2,
        // below the limit of -1, and becomes +2: forward.
        if (delta < -(n - 1) / 2) delta += n;
    }
    Choose(index, delta < 0 ? -1 : 1);
    if (animate) {
        // The target is left unwrapped on purpose: from page 4 of 5 to page 0 it is 5, so the
        // glide crosses the seam instead of running back over all the pages.
        GlideTo(base + static_cast<float>(delta));
    } else {
        position_ = base + static_cast<float>(delta);
        snapping_ = false;
        LayoutPages();
    }
}

void Carousel::OnInitializePotentialDrag(PointerEventData&) {
    releaseSpeed_ = 0;
}

void Carousel::OnBeginDrag(PointerEventData& e) {
    if (pageCount() == 0) return;
    dragging_ = true;
    snapping_ = false;
    // OnEndDrag compares the release with this to tell whether the drag alone has changed the
    // page.
    dragStartPosition_ = position_;
    glm::vec2 local;
    lastPointerX_ = ContentRect().ReferencePointToLocal(e.position, local) ? local.x : 0.0f;
}

void Carousel::OnDrag(PointerEventData& e) {
    if (!dragging_ || pageSpacing <= 0) return;
    glm::vec2 local;
    if (!ContentRect().ReferencePointToLocal(e.position, local)) return;
    float movedPages = (local.x - lastPointerX_) / pageSpacing;
    lastPointerX_ = local.x;
    position_ -= movedPages;  // dragging to the left brings later pages in
    // Without looping, the ends give way by at most 0.3 of a page, and the release glides back.
    if (!loop) position_ = std::clamp(position_, -0.3f, static_cast<float>(pageCount() - 1) + 0.3f);
    float dt = Time::unscaledDeltaTime();
    // Half old, half new: one jerky frame can't decide the flick alone. The sign follows
    // position_, so positive means towards later pages.
    if (dt > 0) releaseSpeed_ = releaseSpeed_ * 0.5f + (-movedPages / dt) * 0.5f;
}

void Carousel::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    int n = pageCount();
    if (n == 0) return;
    float target = std::round(position_);
    float speedUnits = releaseSpeed_ * pageSpacing;
    // A flick adds a page only if the drag has not already reached another one; otherwise a fast
    // long drag would go one page too far.
    if (std::abs(speedUnits) >= flickSpeed && target == std::round(dragStartPosition_))
        target += releaseSpeed_ > 0 ? 1.0f : -1.0f;
    if (!loop) target = std::clamp(target, 0.0f, static_cast<float>(n - 1));
    float moved = target - std::round(dragStartPosition_);
    Choose(static_cast<int>(std::lround(target)), moved < 0 ? -1 : 1);
    GlideTo(target);
}

void Carousel::LateUpdate() {
    if (snapping_) {
        snapElapsed_ += Time::unscaledDeltaTime();
        float t = std::min(1.0f, snapElapsed_ / std::max(snapTime, 1e-4f));
        // Halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
        float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // ease out
        position_ = snapFrom_ + (snapTo_ - snapFrom_) * eased;
        if (t >= 1.0f) {
            snapping_ = false;
            // Keep the position small so that endless looping never loses precision.
            int n = pageCount();
            if (loop && n > 0) position_ = static_cast<float>(Wrap(static_cast<int>(std::lround(position_))));
        }
    }
    LayoutPages();
}

void Carousel::LayoutPages() {
    auto pages = Pages();
    int n = static_cast<int>(pages.size());
    for (int i = 0; i < n; ++i) {
        float offset = static_cast<float>(i) - position_;
        if (loop && n > 1) {
            offset = std::fmod(offset, static_cast<float>(n));
            // Brings each page to its nearest copy: with 5 pages and position 4, page 0 has offset
            // -4, which becomes 1, just right of the centre.
            if (offset < -n / 2.0f) offset += n;
            if (offset >= n / 2.0f) offset -= n;
        }
        RectTransform& page = *pages[i];
        page.anchorMin = page.anchorMax = {0.5f, 0.5f};
        glm::vec2 at = page.anchoredPosition();
        page.SetAnchoredPosition({offset * pageSpacing, at.y});
        // The scale changes over the first page of distance and then stays at sideScale.
        float s = centreScale + (sideScale - centreScale) * std::min(1.0f, std::abs(offset));
        page.localScale = {s, s, 1.0f};
    }
}

}  // namespace engine
