#pragma once
#include "InteractableBase.h"

namespace engine {
class MeshRenderer;
}

// An item drawn by a bone-animated model: its trigger shape follows the model's root bone (the
// object named "Root" under the model, else the first mesh's object).
class InteractableItem : public InteractableBase {
public:
    engine::MeshRenderer* skinMesh = nullptr;

    void Initialize(const ClipCorrespondenceExcelItem* clipInf) override;
    void RefreshItemMesh(bool show) override;
    void LateUpdate() override;

private:
    engine::Transform* rootBone_ = nullptr;
};
