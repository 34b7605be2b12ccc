#pragma once
#include "engine/core/Component.h"

// Marks a water drop on the bath cat, by which the rag knows what to wipe.
class Drips : public engine::Component {};
