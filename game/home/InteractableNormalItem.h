#pragma once
#include "InteractableBase.h"

namespace engine {
class MeshFilter;
}

// An item drawn by rigid meshes: its trigger shape follows the first mesh's transform.
class InteractableNormalItem : public InteractableBase {
public:
    engine::MeshFilter* meshFilter = nullptr;

    void Initialize(const ClipCorrespondenceExcelItem* clipInf) override;
    void RefreshItemMesh(bool show) override;
    void LateUpdate() override;
};
