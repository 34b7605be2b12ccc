#pragma once
#include <vector>

namespace engine {

// How a 3D sound fades with the distance from the listener.
//  - Logarithmic: full volume up to minDistance, then minDistance / distance (natural fall-off).
//  - Linear: full volume up to minDistance, falling in a straight line to silence at maxDistance.
//  - Custom: a curve of (distance, gain) points, straight lines between them; before the first point
//    the first gain holds, after the last point the last gain. An empty curve keeps full volume.
// Past maxDistance nothing fades further: the gain stays what it is at maxDistance.
struct AudioRolloff {
    enum class Mode { Logarithmic, Linear, Custom };
    struct Point {
        float distance;
        float gain;
    };

    Mode mode = Mode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    std::vector<Point> curve;  // for Custom, in increasing distance

    // Gain in [0, 1] at `distance` metres from the listener.
    float GainAt(float distance) const;
};

}  // namespace engine
