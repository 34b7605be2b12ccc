#pragma once
#include "PointerEventData.h"
#include "RectTransform.h"
#include "UiEvent.h"
#include "engine/core/Component.h"

namespace engine {

// A horizontal page view whose pages wrap around (after the last page comes the first again).
// The pages are the active children of `content`; the carousel places them `pageSpacing` apart
// around the centre each frame, the centred page at centreScale and its neighbours shrinking to
// sideScale. Dragging moves the pages; on release they snap to the page nearest the centre, or
// to the next one when flicked. Previous/Next/SelectPage glide to a page the short way round.
//
// onPageChanged(index, direction) fires as soon as a new page is chosen: direction +1 when
// moving on to later pages, -1 towards earlier ones.
class Carousel : public Component,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    Handle<RectTransform> content;  // this object's rectangle when not set
    float pageSpacing = 400.0f;     // between neighbouring page centres, in the content's units
    bool loop = true;
    float snapTime = 0.25f;     // seconds of real time to glide to a page
    float flickSpeed = 800.0f;  // release speed (units per second) that moves on a page
    float centreScale = 1.0f;
    float sideScale = 1.0f;

    UiEvent<int, int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return current_; }
    // Where the pages stand, in pages (fractional while moving).
    float scrollPosition() const { return position_; }
    bool isMoving() const { return snapping_ || dragging_; }

    void SelectPage(int index, bool animate = true);
    void Next() { Step(1); }
    void Previous() { Step(-1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void Awake() override;
    void LateUpdate() override;

    // Places and scales the pages for the current position (the carousel calls it every frame).
    void LayoutPages();

private:
    RectTransform& ContentRect() const;
    std::vector<RectTransform*> Pages() const;
    int Wrap(int index) const;
    void Step(int direction);
    void GlideTo(float target);
    void Choose(int page, int direction);

    float position_ = 0.0f;
    int current_ = 0;
    bool dragging_ = false;
    bool snapping_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapElapsed_ = 0;
    float dragStartPosition_ = 0;
    float lastPointerX_ = 0;
    float releaseSpeed_ = 0;  // pages per second, smoothed over the drag
};

}  // namespace engine
