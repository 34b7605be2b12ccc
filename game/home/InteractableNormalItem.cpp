/*
 * Ties the trigger shape to the first mesh found in the item: the base class builds it around that
 * mesh, and it is then moved along while updateMeshPos is set.
 */
#include "InteractableNormalItem.h"

#include "engine/render/MeshFilter.h"

void InteractableNormalItem::Initialize(const ClipCorrespondenceExcelItem* clip) {
    InteractableBase::Initialize(clip);
    meshFilter = gameObject()->GetComponentInChildren<engine::MeshFilter>(true);
    BuildTriggerShape(meshFilter ? meshFilter->gameObject() : nullptr);
}

void InteractableNormalItem::RefreshItemMesh(bool show) {
    InteractableBase::RefreshItemMesh(show);
    // This last snap leaves the shape at the rest pose once following is switched off.
    if (meshFilter) SnapTriggerTo(meshFilter->transform());
}

void InteractableNormalItem::LateUpdate() {
    if (updateMeshPos && meshFilter) SnapTriggerTo(meshFilter->transform());
}
