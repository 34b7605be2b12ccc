#pragma once

namespace engine {

// Registers Animator by name with its fields (controller document, speed) for scene documents.
void RegisterAnimComponents();

}  // namespace engine
