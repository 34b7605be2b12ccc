#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "Level.h"

namespace OrbVolley {

struct Slot {
    int row = 0, column = 0;
    bool operator==(const Slot&) const = default;
};

// Where the slots of a board stand: positions are in the board's units (reference-screen pixels,
// y up), the board centred on `centreX` with its last authored row just above `bottomPivotY`.
struct LayoutInfo {
    float tileWidth = 44.0f, tileHeight = 44.0f;
    int authoredRows = 0, columns = 0;
    float centreX = 667.0f;
    float bottomPivotY = 450.0f;  // the height at 0.6 of the screen
    float scrolledHeight = 0.0f;  // the scroll offset (stored as "scrolled_height")
    float totalWidth() const;
    float totalHeight() const;
};

struct EmptySlot {
    Slot slot;
    glm::vec2 position{0.0f};
};

// Grid functions over a Level (slots in the parity rule of the board: odd rows shifted right).
class LevelUtils {
public:
    // The six neighbour slots of a slot (some may be outside the grid).
    static std::vector<Slot> NeighbourSlots(int row, int column);
    // The placed bubbles around a slot.
    static std::vector<Slot> GetNeighbours(const Level& level, Slot at);
    // The slot itself (when placed) and its placed neighbours, grown radius - 1 more times through
    // placed bubbles; no duplicates.
    static std::vector<Slot> GetNeighboursInRadius(const Level& level, Slot at, int radius = 1);
    // Hexagonal distance between two slots.
    static int Distance(Slot a, Slot b);
    // The placed bubbles at distance exactly `radius` (ring 0 is the slot itself when placed).
    static std::vector<Slot> GetRing(const Level& level, Slot at, int radius);
    // The connected colour bubbles of the colour at `at`, `at` included (covers do not stop a match).
    static std::vector<Slot> GetMatches(const Level& level, Slot at);
    // The island of placed bubbles connected to `at` (empty for an empty slot).
    static std::vector<Slot> FindIsland(const Level& level, Slot at,
                                        std::vector<std::vector<char>>& processed);
    // Islands that no longer touch row 0.
    static std::vector<std::vector<Slot>> FindFloatingIslands(const Level& level);
    // The slot and its neighbours that are empty and valid for their row, with their positions; a row
    // just below the last counts as empty.
    static std::vector<EmptySlot> GetEmptyNeighbours(const Level& level, int row, int column,
                                                     const LayoutInfo& layout);
    static glm::vec2 CalculatePosition(const LayoutInfo& layout, int row, int column);
};

}  // namespace OrbVolley
