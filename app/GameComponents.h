#pragma once

// Registers every component type of the engine and the game, so scene documents can name them.
void RegisterGameComponents();
