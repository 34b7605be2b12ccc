#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
struct Sprite;
class Transform;
}  // namespace engine

// What the house interface asks of the house (the home world manager): its cats, a new cat, a cat's
// head picture, the camera guide to gift boxes, leaving decoration. The interface only talks to the
// house through this, so it works (and is tested) without a house; a call that is not connected is
// skipped. ConnectToGameManager fills it from the scene's GameManager.
struct UIHouseLink {
    struct Cat {
        int32_t id = 0;
        bool hatching = false;
    };
    // The cats of the house in registry order.
    std::function<std::vector<Cat>()> cats;
    // The player obtains cat `id`: its nest is placed and its record unlocked.
    std::function<void(int32_t id)> generateNewCat;
    std::function<std::shared_ptr<engine::Sprite>(int32_t id)> catHeadSprite;
    std::function<void(bool left)> cameraGuideToTarget;
    std::function<void(bool open)> switchDecorateState;
    // Opens or closes the wardrobe's curtain.
    std::function<void(bool open)> switchWardrobe;
    // Dress-up: the house cat puts on its saved outfit and the camera goes to it.
    std::function<void(int32_t catId)> setCatDress;
    // Decoration: the decoratable things of the house, one look shown on a thing (by decoration id),
    // the house camera moved to a point.
    struct Decoratable {
        int32_t decorateId = 0;
        engine::Transform* thing = nullptr;
    };
    std::function<std::vector<Decoratable>()> decoratables;
    std::function<void(int32_t decorateId, int index)> swtichItemSkin;
    std::function<void(const glm::vec3& pos)> setCameraToItem;

    // The ids of the cats that are not hatching, in registry order.
    std::vector<int32_t> HatchedCatIds() const;

    // Makes the link of an interface that starts without one (UIManager::Initialize asks for it).
    // ConnectShellToGameManager() installs the one that forwards to the scene's GameManager.
    static inline std::function<UIHouseLink()> connector;
};
