#pragma once
#include "BubbleTypes.h"

namespace OrbVolley {

// One bubble on the board or in hand. `id` names it for the pictures that show it; a slot holding
// kind None is empty.
struct Bubble {
    BubbleKind kind = BubbleKind::None;
    int type = 0;  // colour, blocker, booster, collectable or hand-booster type of the kind
    CoverType cover = CoverType::None;
    int Row = -1, Column = -1;
    int id = 0;
    bool IsBeingDestroyed = false;

    bool empty() const { return kind == BubbleKind::None; }
    bool IsColor() const { return kind == BubbleKind::Color; }
    bool IsBlocker(BlockerBubbleType t) const {
        return kind == BubbleKind::Blocker && type == static_cast<int>(t);
    }
    ColorBubbleType color() const { return static_cast<ColorBubbleType>(type); }
    // Iron is never destroyed by a match or a blast; it only leaves the board by falling.
    bool CanBeDestroyed() const { return !IsBlocker(BlockerBubbleType::IronBubble); }
};

}  // namespace OrbVolley
