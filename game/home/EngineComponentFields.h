#pragma once

// Document field readers for the engine's components, so that scene and prefab documents can build
// models from primitives and give them colliders, agents, animators, outlines, cameras and lights:
//
//   {"type": "MeshFilter", "mesh": "box", "size": [1, 0.2, 1]}     box | sphere | capsule | cylinder
//   {"type": "MeshFilter", "mesh": "sphere", "radius": 0.2}          | plane | quad; radius, height,
//   {"type": "MeshFilter", "mesh": "plane", "width": 4, "depth": 3}  width, depth, size, segments
//   {"type": "MeshRenderer", "color": "#F0B070", "shader": "lit"}    or "material": "<resource>"
//   {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0.5, 0], "isTrigger": false}
//   {"type": "SphereCollider", "radius": 0.5}  {"type": "CapsuleCollider", "radius": 0.1, "height": 0.5}
//   {"type": "NavMeshAgent", "speed": 1, "stoppingDistance": 0.1}
//   {"type": "NavMeshObstacle", "center": [0, 0.5, 0], "size": [1, 1, 1], "carving": true}
//   {"type": "Animator", "controller": "Animators/Bowl", "speed": 1}
//   {"type": "Outline", "color": "#00FF00", "width": 0.03}
//   {"type": "Camera", "fieldOfView": 40, "backgroundColor": "#9FD4F0", "cullingLayers": ["Default", "Cat"]}
//   {"type": "Light", "color": [1, 0.95, 0.9], "intensity": 1}
// Meshes and materials with equal parameters are shared between objects.
void RegisterEngineComponentFields();
