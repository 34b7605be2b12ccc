#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"
#include "game/foundation/SoundName.h"
#include "game/platform/UmengPoint.h"

namespace engine {
class Animator;
class Collider;
class FieldContext;
}  // namespace engine

// Something on a wall or a shelf that falls when tapped (the photo, the book): it plays its fall,
// locks itself for 3 s, and drops a coin 0.3 s later with chance one half.
class FallingClick : public OnMouseDO {
public:
    engine::Animator* animator = nullptr;
    engine::Collider* mCollider = nullptr;

    static constexpr float kCoinDelay = 0.3f;
    static constexpr float kLockSeconds = 3.0f;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

protected:
    struct Reaction {
        const char* state;
        UmengPoint analytics;
        SoundName sound;
        glm::vec3 coinOffset;
    };
    explicit FallingClick(Reaction reaction) : reaction_(reaction) {}

private:
    Reaction reaction_;
};

// The photo frame on the wall.
class PhotoClick : public FallingClick {
public:
    PhotoClick()
        : FallingClick({"PhotoFall", UmengPoint::点相片次数, SoundName::相框掉落, {0.0f, 0.2f, 0.0f}}) {}
};

// The book on the shelf.
class BookClick : public FallingClick {
public:
    BookClick()
        : FallingClick({"BookFall", UmengPoint::点书次数, SoundName::书本掉落, {-0.3f, 0.25f, 0.0f}}) {}
};
