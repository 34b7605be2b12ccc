#pragma once
#include <string>

#include "engine/core/Component.h"

// Starting the game in an arcade or puzzle scene (`--scene JumpJump`): the house is built first and
// the scene opens over it exactly as the hub opens it, so leaving it returns to the house.
class TinyGameLauncher : public engine::Component {
public:
    int sceneBuildIndex = -1;

    // The scenes after the title and the house in the build list open over the house.
    static bool OpensOverHouse(const std::string& sceneName);
    // Loads the house and, once it has started, opens `sceneName` over it. False when either is missing.
    static bool StartOverHouse(const std::string& sceneName);

    void Start() override;

private:
    engine::Routine OpenWhenHouseStarted();
};
