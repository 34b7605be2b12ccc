#pragma once
#include <glm/glm.hpp>

#include "Bubble.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace OrbVolley {

// The pictures of bubbles, drawn from shapes: a tinted disc, its shape mark (a shape of its own per
// colour, for players who tell colours apart badly), its cover, and the marks of blockers, boosters
// and collectables.
class BubblePictures {
public:
    static glm::vec4 ColorOf(ColorBubbleType type);
    // Builds a bubble picture of `size` pixels under `parent`; marks show when `shapesOn`.
    static engine::GameObject* Create(engine::GameObject* parent, const Bubble& bubble, float size,
                                      bool shapesOn);
    // Updates an existing picture to what `bubble` now is (cover lost, another colour).
    static void Apply(engine::GameObject& picture, const Bubble& bubble, float size, bool shapesOn);
    // The "Shapes on colours" setting, saved for every colour puzzle of the game.
    static bool ShapesOnColours();
    static void SetShapesOnColours(bool on);
};

}  // namespace OrbVolley
