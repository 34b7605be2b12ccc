/*
 * Answers grid questions about a board whose odd rows are shifted half a tile right: which slots
 * touch, how far apart they are, which bubbles match and which have lost their hold on the top
 * row. NeighbourSlots holds the parity rule, and the searches reach it through GetNeighbours,
 * which keeps placed bubbles only. The functions keep no state and do not change the level.
 * CalculatePosition turns a slot into board units using LayoutInfo.
 */
#include "LevelUtils.h"

#include <algorithm>
#include <cstdlib>

namespace OrbVolley {

using GameplayConstants::TileHeightMultiplier;
using GameplayConstants::TileWidthMultiplier;

float LayoutInfo::totalWidth() const {
    return tileWidth * static_cast<float>(columns) * TileWidthMultiplier;
}

float LayoutInfo::totalHeight() const {
    return tileHeight * static_cast<float>(authoredRows) * TileHeightMultiplier;
}

std::vector<Slot> LevelUtils::NeighbourSlots(int r, int c) {
    // The rows above and below an even row sit half a tile to the right, so they touch it at c - 1
    // and c; for an odd row it is c and c + 1. Slot (2,3) touches (1,2) and (1,3), and (1,3)
    // touches (2,3) and (2,4).
    if (r % 2 == 0) return {{r - 1, c - 1}, {r - 1, c}, {r, c - 1}, {r, c + 1}, {r + 1, c - 1}, {r + 1, c}};
    return {{r - 1, c}, {r - 1, c + 1}, {r, c - 1}, {r, c + 1}, {r + 1, c}, {r + 1, c + 1}};
}

std::vector<Slot> LevelUtils::GetNeighbours(const Level& level, Slot at) {
    std::vector<Slot> out;
    for (Slot s : NeighbourSlots(at.row, at.column))
        if (level.Placed(s.row, s.column)) out.push_back(s);
    return out;
}

namespace {
bool Contains(const std::vector<Slot>& slots, Slot s) {
    return std::find(slots.begin(), slots.end(), s) != slots.end();
}
}  // namespace

std::vector<Slot> LevelUtils::GetNeighboursInRadius(const Level& level, Slot at, int radius) {
    std::vector<Slot> set;
    // An empty starting slot is left out, but its placed neighbours are still collected.
    if (level.Placed(at.row, at.column)) set.push_back(at);
    for (Slot s : GetNeighbours(level, at))
        if (!Contains(set, s)) set.push_back(s);
    // Radius 1 needs no pass, since the neighbours are already in. Each pass reads set and adds to
    // a copy, so slots found in a pass spread only in the next one. Gaps in the board stop the
    // spread.
    for (int i = 1; i < radius; ++i) {
        std::vector<Slot> grown = set;
        for (Slot member : set)
            for (Slot s : GetNeighbours(level, member))
                if (!Contains(grown, s)) grown.push_back(s);
        set = std::move(grown);
    }
    return set;
}

int LevelUtils::Distance(Slot a, Slot b) {
    // Odd rows are shifted right: to cube coordinates.
    auto cube = [](Slot s) {
        // Removes the half-tile shift so that steps in all six directions cost the same. Slot
        // (3,2) gives x = 2 - (3 - 1) / 2 = 1, z = 3, y = -4, so its distance from (0,0) is max(1,
        // 4, 3) = 4.
        int x = s.column - (s.row - (s.row & 1)) / 2;
        int z = s.row;
        return glm::ivec3(x, -x - z, z);
    };
    glm::ivec3 d = cube(a) - cube(b);
    return std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
}

std::vector<Slot> LevelUtils::GetRing(const Level& level, Slot at, int radius) {
    std::vector<Slot> out;
    // A slot more than radius rows away is farther than radius, so only these rows are scanned.
    // Distance ignores gaps, so a ring also reaches bubbles that no chain connects to the centre.
    for (int r = std::max(0, at.row - radius); r <= std::min(level.Rows - 1, at.row + radius); ++r)
        for (int c = 0; c < level.Width(r); ++c)
            if (level.Placed(r, c) && Distance(at, {r, c}) == radius) out.push_back({r, c});
    return out;
}

std::vector<Slot> LevelUtils::GetMatches(const Level& level, Slot at) {
    const Bubble* start = level.Placed(at.row, at.column);
    if (!start) return {};
    // A bubble without a colour matches nothing but itself.
    if (!start->IsColor()) return {at};
    std::vector<Slot> group{at}, stack{at};
    while (!stack.empty()) {
        Slot s = stack.back();
        stack.pop_back();
        for (Slot n : GetNeighbours(level, s)) {
            const Bubble* b = level.Placed(n.row, n.column);
            // The group doubles as the visited list: a slot enters it when pushed, so it is
            // stacked once. b needs no null test because GetNeighbours returns placed slots only.
            if (b->IsColor() && b->type == start->type && !Contains(group, n)) {
                group.push_back(n);
                stack.push_back(n);
            }
        }
    }
    return group;
}

std::vector<Slot> LevelUtils::FindIsland(const Level& level, Slot at,
                                         std::vector<std::vector<char>>& processed) {
    std::vector<Slot> island;
    // The placed test comes first, so a slot outside the grid never reaches the index into
    // processed.
    if (!level.Placed(at.row, at.column) ||
        processed[static_cast<size_t>(at.row)][static_cast<size_t>(at.column)])
        return island;
    std::vector<Slot> stack{at};
    processed[static_cast<size_t>(at.row)][static_cast<size_t>(at.column)] = 1;
    while (!stack.empty()) {
        Slot s = stack.back();
        stack.pop_back();
        island.push_back(s);
        for (Slot n : GetNeighbours(level, s)) {
            // Marked when pushed, not when popped, or a bubble with two neighbours in the island
            // could be listed twice.
            char& seen = processed[static_cast<size_t>(n.row)][static_cast<size_t>(n.column)];
            if (!seen) {
                seen = 1;
                stack.push_back(n);
            }
        }
    }
    return island;
}

std::vector<std::vector<Slot>> LevelUtils::FindFloatingIslands(const Level& level) {
    // One table serves all the scans, sized row by row like the level. A bubble already given to
    // an island yields an empty one later, so each island is judged once.
    std::vector<std::vector<char>> processed;
    for (int r = 0; r < level.Rows; ++r) processed.emplace_back(static_cast<size_t>(level.Width(r)), 0);
    std::vector<std::vector<Slot>> floating;
    for (int r = 0; r < level.Rows; ++r)
        for (int c = 0; c < level.Width(r); ++c) {
            std::vector<Slot> island = FindIsland(level, {r, c}, processed);
            if (island.empty()) continue;
            bool hangs = std::any_of(island.begin(), island.end(), [](Slot s) { return s.row == 0; });
            if (!hangs) floating.push_back(std::move(island));
        }
    return floating;
}

std::vector<EmptySlot> LevelUtils::GetEmptyNeighbours(const Level& level, int row, int column,
                                                      const LayoutInfo& layout) {
    std::vector<Slot> around{{row, column}};
    for (Slot s : NeighbourSlots(row, column)) around.push_back(s);
    std::vector<EmptySlot> out;
    for (Slot s : around) {
        if (s.row < 0 || !level.IsValidTile(s.row, s.column)) continue;
        // The row just below the board has no tiles yet, so GetTile is asked only for rows that
        // exist.
        bool empty = s.row >= level.Rows ? s.row == level.Rows : level.GetTile(s.row, s.column)->empty();
        if (empty) out.push_back({s, CalculatePosition(layout, s.row, s.column)});
    }
    return out;
}

glm::vec2 LevelUtils::CalculatePosition(const LayoutInfo& layout, int row, int column) {
    // The odd-row shift is half a full tile, not scaled by the width multiplier.
    float x = (row % 2 == 1 ? layout.tileWidth * 0.5f : 0.0f) +
              layout.tileWidth * static_cast<float>(column) * TileWidthMultiplier;
    float y = -static_cast<float>(row) * layout.tileHeight * TileHeightMultiplier;
    // Centres the columns: with 3 columns, column 1 of an even row lands exactly on centreX.
    x += layout.centreX - layout.totalWidth() * 0.5f + layout.tileWidth * TileWidthMultiplier * 0.5f;
    // Row 0 is highest and y falls with the row. The last authored row ends one row step above
    // bottomPivotY, before scrolling is added.
    y += layout.bottomPivotY + layout.totalHeight() + layout.scrolledHeight;
    return {x, y};
}

}  // namespace OrbVolley
