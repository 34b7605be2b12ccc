#pragma once

// Registers every cat component type by name, so that the cat prefabs and scenes can name them.
void RegisterCatComponents();
