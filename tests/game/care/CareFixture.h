#pragma once
#include "ShellTestFixture.h"

// The house interface (with the care panels) over a fresh record at 2024-03-07 18:05:09, with a
// host that records analytics.
using CareTest = ShellHostTest;
