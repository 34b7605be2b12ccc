/*
 * Answers cats' questions about an item from its ItemBase, with fixed fallbacks when there is
 * none, and remembers the cat using it.
 */
#include "SceneItem.h"

#include "ItemBase.h"
#include "game/cats/CatController.h"

CatEagerState SceneItem::GetEagerType() const {
    return itemBase ? itemBase->itemForEager : CatEagerState::NoEager;
}

ToyType SceneItem::GetToyType() const {
    return itemBase ? itemBase->toyType : ToyType::Ball;
}

void SceneItem::SetCatPlay(CatController* cat) {
    currentCat = cat;
}

bool SceneItem::HasCatPlay() const {
    return static_cast<bool>(currentCat);
}
