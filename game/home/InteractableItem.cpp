/*
 * Chooses the transform that the trigger shape follows, has the base class build the shape around
 * it, and then keeps the two together, each frame while updateMeshPos is set and once on every
 * RefreshItemMesh.
 */
#include "InteractableItem.h"

#include "engine/render/MeshRenderer.h"

void InteractableItem::Initialize(const ClipCorrespondenceExcelItem* clip) {
    InteractableBase::Initialize(clip);
    skinMesh = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    // The bone the model hangs from: the child named "Root", else the mesh's own object.
    engine::GameObject* root = gameObject()->FindChild("Root");
    if (root)
        rootBone_ = &root->transform();
    else if (skinMesh)
        rootBone_ = &skinMesh->transform();
    // With neither a "Root" child nor a mesh, null makes the base class use the item's own
    // transform, and the shape is not moved afterwards.
    BuildTriggerShape(rootBone_ ? rootBone_->gameObject() : nullptr);
}

void InteractableItem::RefreshItemMesh(bool show) {
    InteractableBase::RefreshItemMesh(show);
    // Snaps even when `show` is false, since LateUpdate stops following from then on.
    if (rootBone_) SnapTriggerTo(*rootBone_);
}

void InteractableItem::LateUpdate() {
    if (updateMeshPos && rootBone_) SnapTriggerTo(*rootBone_);
}
