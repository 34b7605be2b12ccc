#include "RenderComponents.h"

#include "Camera.h"
#include "Light.h"
#include "LineRenderer.h"
#include "MeshFilter.h"
#include "MeshRenderer.h"
#include "Outline.h"
#include "ParticleSystem.h"
#include "SpriteRenderer.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Outline>("Outline");
}

}  // namespace engine
