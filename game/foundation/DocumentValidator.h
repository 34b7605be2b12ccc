#pragma once
#include <vector>

#include "DataProblem.h"

// Checks the scene and prefab documents under the current engine::Resources roots, and the sounds the
// game plays by name. Every scene document under Scenes/ and every document of the prefab folders
// (CatPrefabs/, InteractableItem/, GiftBox/, UI/, Prefabs/, Popups/) must load: it parses, every
// component type and field it names exists with a value of the right type, every reference names an
// object, and every prefab, animator, skeleton, material, picture and font it uses is there. Every
// member of SoundName and TinyGameSound must have its clip under Sounds/. The game's component types
// must be registered before (the documents name them). Returns every problem, each one once.
std::vector<DataProblem> ValidateDocuments();
