#pragma once

// Document field readers for the engine components the render and interface modules do not cover,
// so that prefabs can carry colliders, navigation, animators and sound players:
//
//   {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0.5, 0], "isTrigger": false}
//   {"type": "SphereCollider", "radius": 0.5}
//   {"type": "CapsuleCollider", "radius": 0.1, "height": 0.5, "direction": 1}
//   {"type": "NavMeshAgent", "speed": 1, "stoppingDistance": 0.1}
//   {"type": "NavMeshObstacle", "center": [0, 0.5, 0], "size": [1, 1, 1], "carving": true}
//   {"type": "Animator", "controller": "Animators/Bowl", "speed": 1}
//   {"type": "AudioSource", "clip": "Sounds/海浪声", "volume": 1, "loop": true, "spatialBlend": 1}
// (Meshes, materials, cameras, lights, outlines and particles: engine::RegisterRenderComponents.)
void RegisterEngineComponentFields();
