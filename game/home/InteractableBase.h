#pragma once
#include <string>

#include "SceneItem.h"
#include "engine/anim/Animator.h"
#include "game/foundation/ClipCorrespondenceExcelData.h"

class InteractableMeshItem;

// An item with its own use animation and a trigger shape that a dragged cat touches. The clip runs
// from frame 0 and rests at frame `StartFrame` (OnItemAppear); PlayAnimation lets it play on while a
// cat uses the item, and at 0.99 of the clip OnAnimationEnd starts it over, so it rests again.
class InteractableBase : public SceneItem, public engine::AnimationEventReceiver {
public:
    std::string clipName;
    engine::Animator* animator = nullptr;
    const ClipCorrespondenceExcelItem* clipInf = nullptr;
    InteractableMeshItem* triggerItem = nullptr;
    bool updateMeshPos = true;  // the trigger shape follows the moving model every frame

    // Sets up the use animation and (in the mesh kinds) the trigger shape.
    virtual void Initialize(const ClipCorrespondenceExcelItem* clipInf);
    virtual void RefreshItemMesh(bool show);
    virtual void PlayAnimation();
    virtual void OnItemAppear();
    virtual void OnAnimationEnd();

    const ClipCorrespondenceExcelItem* GetInteractableItemClipInfo() const { return clipInf; }
    // Outline off, or on in green (willing) or red.
    void SwitchItemHighlighting(bool show, bool willing);
    // Animation speed 1 or 0.
    void SwitchAnimationState(bool play);

    void OnAnimationEvent(const std::string& functionName, const std::string& parameter) override;

protected:
    // Builds the child "InteractiveMesh" around `meshObject`: convex trigger, outline, mesh item,
    // carving obstacle from the table row.
    void BuildTriggerShape(engine::GameObject* meshObject);
    // Puts the trigger shape where `source` is.
    void SnapTriggerTo(const engine::Transform& source);
    engine::GameObject* itemMeshObj = nullptr;
};
