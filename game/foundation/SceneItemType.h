#pragma once

// How an item of the house behaves (column InteractType of the item table).
enum class SceneItemType : int {
    NoInteraction = 0,
    InteractWithCat_Skin = 1,  // used by cats, drawn by a skinned mesh
    InteractWithCat_Mesk = 2,  // used by cats, drawn by a rigid mesh
    InteractWithMouse = 3,     // tapped by the player
};
