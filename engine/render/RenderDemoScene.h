#pragma once

namespace engine {

class Scene;

// A small scene that shows every kind of thing the renderer draws: a camera tagged "MainCamera", a
// light, a floor and coloured primitives (one outlined), a sprite, a line and a particle fountain.
// The executable offers it as the "render-demo" scene.
void BuildRenderDemoScene(Scene& scene);

}  // namespace engine
