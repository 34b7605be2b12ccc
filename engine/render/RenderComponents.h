#pragma once

namespace engine {

// Registers the render components by name (Camera, Light, MeshFilter, MeshRenderer, SpriteRenderer,
// LineRenderer, ParticleSystem, Outline) so that scene documents can add them.
void RegisterRenderComponents();

}  // namespace engine
