#include "CameraMode.h"

// The renderer draws no depth texture of its own yet; the request is kept for the effects that will
// read it.
void CameraMode::Start() {
    depthTextureRequested = true;
}
