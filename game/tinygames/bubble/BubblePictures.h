#pragma once
#include <glm/glm.hpp>
#include <random>

#include "Bubble.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace OrbVolley {

// The idle hint of a colour bubble: every `BubbleBlinkRate` seconds it blinks with a chance of one in
// two (its shine flashes and it squints a little). Each bubble draws from a source of its own, seeded
// by its id, so blinking leaves the game's random sequence alone.
class BubbleBlink : public engine::Component {
public:
    float timer = 0.0f;
    int blinks = 0;  // how often it has blinked

    void Seed(int id);
    void Update() override;
    void Blink();

private:
    std::minstd_rand random_;
};

// The pictures of bubbles, drawn from shapes: a tinted disc with a shine, its shape mark (a shape of
// its own per colour, for players who tell colours apart badly), its cover, and the marks of blockers,
// boosters and collectables. A colour bubble's picture blinks (BubbleBlink).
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
