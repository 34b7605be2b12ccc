#pragma once
#include <glm/vec2.hpp>

// Entries of a weighted pick. Only entries with Weight > 0 can be picked.
struct RandomObject {
    int Weight = 0;
};

// Walk (Navgate true) or idle (false).
struct BaseWeightRandom : RandomObject {
    bool Navgate = false;

    BaseWeightRandom() = default;
    BaseWeightRandom(bool navgate, int weight) : Navgate(navgate) { Weight = weight; }
};

// An idle clip: repeated a count drawn from numVec [x, y); when numVec.x + numVec.y is 0 the entry
// stands for plain idling for a time drawn from timeVec [x, y].
struct IdleClipWeightRandom : RandomObject {
    int clipId = 0;
    glm::ivec2 numVec{0, 0};
    glm::vec2 timeVec{0.0f, 0.0f};
};

// A reaction to a tap.
struct ClickClipWeightRandom : RandomObject {
    int clipId = 0;
};
