#pragma once
#include <cstdint>
#include <glm/glm.hpp>

// Base of every entry of a weighted pick. Only entries with Weight > 0 can be picked.
class RandomObject {
public:
    int32_t Weight = 0;
    virtual ~RandomObject() = default;
};

// Walk (Navgate true) or idle (false).
class BaseWeightRandom : public RandomObject {
public:
    bool Navgate = false;
    BaseWeightRandom() = default;
    BaseWeightRandom(bool navgate, int32_t weight) : Navgate(navgate) { Weight = weight; }
};

// One idle clip: how many times it repeats (x … y) and how long the idle lasts (x … y seconds).
class IdleClipWeightRandom : public RandomObject {
public:
    int32_t clipId = 0;
    glm::ivec2 numVec{0, 0};
    glm::vec2 timeVec{0.0f, 0.0f};
};

// One reaction clip to a tap.
class ClickClipWeightRandom : public RandomObject {
public:
    int32_t clipId = 0;
};
