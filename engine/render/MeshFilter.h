#pragma once
#include <memory>

#include "Mesh.h"
#include "engine/core/Component.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws (and a mesh collider may take).
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
