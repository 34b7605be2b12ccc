/*
 * Ties a click on the object's own Button to GameManager's exit from the arcade game; without a
 * GameManager the click does nothing.
 */
#include "BackToMain.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/cats/GameManager.h"

void BackToMain::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([this] { BackToMainScene(); });
}

void BackToMain::BackToMainScene() {
    if (GameManager* gm = GameManager::getInstance()) gm->ExitTinyGame();
}
