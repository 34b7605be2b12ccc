#pragma once

namespace engine {

// Registers NavMeshAgent and NavMeshObstacle by name with their fields for scene documents.
void RegisterNavComponents();

}  // namespace engine
