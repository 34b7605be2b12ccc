#pragma once
#include <string>
#include <vector>

#include "DataProblem.h"

// Checks the shipped tables and tuning records under the current engine::Resources roots: JSON syntax,
// column types, required columns, unique ids, per-need arrays of five, a cat-count rule for every count
// from 1 to the number of cats, the ids one table takes from another (clips, items, cats, dresses),
// variant arrays of equal length, weights that give every need state something to pick, and values in
// their ranges. Returns every problem found; empty when the data is sound.
std::vector<DataProblem> ValidateGameData();
