#pragma once

// Registers the loaders the game's AssetManager uses for the cats' resources, once: animation clips
// ("Clips/"), materials ("CatMat/"), textures and prefabs ("CatPrefabs/"). A resource that is not
// there comes back as nothing without a log line of the loader's own (AssetManager logs "<name>丢失").
void EnsureCatAssetLoaders();
