#pragma once
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "Bubble.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace OrbVolley {

// A well-spread seed for a small random source of its own from a running number (1, 2, 3, ...).
inline unsigned MixedSeed(unsigned n) {
    n += 0x9E3779B9u;
    n = (n ^ (n >> 16)) * 0x85EBCA6Bu;
    n = (n ^ (n >> 13)) * 0xC2B2AE35u;
    return (n ^ (n >> 16)) | 1u;
}

// The bubble game's explosion effects, drawn on the interface: a burst of small pieces that fly out
// from a point, fall, shrink and fade, then the burst removes itself. Each kind has its own pieces:
// a popped colour bubble throws drops of its colour, a stone chips, ice splinters, a cloud puffs, a
// bomb flashes a ring of stars and a horizontal bomb streaks along its row. The pieces draw their
// randomness from their own source, so the game's random sequence stays as it was.
class BubbleBurst : public engine::Component {
public:
    enum class Kind {
        Pop,             // a colour bubble (coloured drops)
        Stone,           // grey chips
        Void,            // a violet swirl
        Sticky,          // green blobs
        Ice,             // splinters of the ice cover
        Cloud,           // a white puff of the cloud cover
        Fish,            // a collectable: water drops
        Bomb,            // a bomb, the circle bomb, the energy bubble: a ring of sparks
        HorizontalBomb,  // streaks along the row
        ColorBomb,       // pink stars
    };
    struct Piece {
        engine::Image* image = nullptr;
        glm::vec2 velocity{0.0f};
        float spin = 0.0f;  // degrees per second
        float startSize = 0.0f, endSize = 0.0f;
        float aspect = 1.0f;  // height over width (a streak is flat)
        float baseAlpha = 1.0f;
    };

    // Starts a burst of `kind` at `at` (anchored position under `parent`, which anchors its children
    // at its bottom left); `colour` tints the pieces of a Pop, `tile` is the bubble size.
    static BubbleBurst* Play(engine::GameObject* parent, Kind kind, glm::vec2 at, glm::vec4 colour, float tile);
    // The burst that a removed bubble shows, or false when it shows none (iron never breaks).
    static bool KindFor(const Bubble& bubble, Kind& kind);

    Kind kind = Kind::Pop;
    float lifetime = 0.5f;
    float gravity = 0.0f;  // pixels per second squared, downwards
    float age = 0.0f;
    std::vector<Piece> pieces;

    void Update() override;
    bool Finished() const { return age >= lifetime; }

private:
    void Build(glm::vec4 colour, float tile);
    void Step(float seconds);
    std::minstd_rand random_;
};

}  // namespace OrbVolley
