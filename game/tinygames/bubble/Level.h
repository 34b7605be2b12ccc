#pragma once
#include <vector>

#include "Bubble.h"

namespace OrbVolley {

// The run-time grid: even rows hold `Columns` slots, odd rows (shifted right by half a tile) one fewer.
struct Level {
    std::vector<std::vector<Bubble>> Tiles;
    int Rows = 0, Columns = 0;

    Level() = default;
    Level(int rows, int columns) : Rows(rows), Columns(columns) {
        for (int r = 0; r < rows; ++r) Tiles.emplace_back(static_cast<size_t>(Width(r)));
    }
    int Width(int row) const { return row % 2 == 0 ? Columns : Columns - 1; }
    bool IsValidTile(int row, int column) const { return column >= 0 && column < Width(row); }
    bool Inside(int row, int column) const { return row >= 0 && row < Rows && IsValidTile(row, column); }
    // The slot, or nullptr outside the grid.
    Bubble* GetTile(int row, int column) {
        return Inside(row, column) ? &Tiles[static_cast<size_t>(row)][static_cast<size_t>(column)] : nullptr;
    }
    const Bubble* GetTile(int row, int column) const {
        return Inside(row, column) ? &Tiles[static_cast<size_t>(row)][static_cast<size_t>(column)] : nullptr;
    }
    // A placed bubble at the slot, or nullptr.
    Bubble* Placed(int row, int column) {
        Bubble* b = GetTile(row, column);
        return b && !b->empty() ? b : nullptr;
    }
    const Bubble* Placed(int row, int column) const {
        const Bubble* b = GetTile(row, column);
        return b && !b->empty() ? b : nullptr;
    }
    void AddBottomRow() {
        Tiles.emplace_back(static_cast<size_t>(Width(Rows)));
        Rows += 1;
    }
    // The lowest row holding a bubble, -1 on an empty board.
    int GetGround() const {
        for (int r = Rows - 1; r >= 0; --r)
            for (const Bubble& b : Tiles[static_cast<size_t>(r)])
                if (!b.empty()) return r;
        return -1;
    }
};

}  // namespace OrbVolley
