#pragma once
#include "UIBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// Base of the panel of a care activity (insect catching, the bath, ...). The interface starts the
// activity on a cat with StartActivity and ends it with LeaveActivity on the way home (also when the
// player leaves half-way); a panel cancels every pending call and sequence of its own in both, so
// nothing of an earlier play reaches the next one or the house.
class UICarePanel : public UIBase {
public:
    virtual void StartActivity(int catId) = 0;
    virtual void LeaveActivity() = 0;
    // The panel's progress bar shows 1 - `share` (the share still to do); a panel without one
    // ignores it.
    virtual void RefreshProgress(float share) { (void)share; }

protected:
    // Makes `closeBtn` lead home (UIManager::OnBackToHome); nothing without a button.
    static void LeadHome(engine::Button* closeBtn);
    // Stops the bar's running fill and fills it to `fill`: at once, or over `seconds`; nothing
    // without a bar.
    static void FillBar(engine::Image* bar, float fill, float seconds = 0.0f);
};
