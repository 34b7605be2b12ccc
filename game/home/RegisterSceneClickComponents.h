#pragma once

// Registers the house's tap objects (cabinet, photo, book, palm tree and coconuts, balloon, glass
// with the onion, umbrella, wardrobe, windows, crab, sandcastle), the food of the bowls and the small
// scene behaviours, so documents can name them.
void RegisterSceneClickComponents();
