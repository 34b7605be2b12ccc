#pragma once
#include <string>
#include <vector>

#include "Simulation.h"

// Draws a simulation's economy as a PNG with the game's own renderer (offscreen): the coins earned
// so far by each source, one line per source, and the balance, over the days. False, with `error`
// set, when there is no offscreen renderer or the file cannot be written.
bool DrawEconomyChart(const std::vector<DayReport>& days, const std::string& file, std::string& error);
