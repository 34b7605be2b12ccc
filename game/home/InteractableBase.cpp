/*
 * Drives an item's use animation and the trigger shape that goes with it. Initialize adds two
 * events to a private copy of the first state's clip; they return through OnAnimationEvent, one
 * freezing the item at its rest frame and the other starting the clip over. PlayAnimation releases
 * the frozen clip and lets the shape follow the model again. Subclasses call BuildTriggerShape
 * once after the base Initialize, then SnapTriggerTo whenever the shape must catch up with the
 * model.
 */
#include "InteractableBase.h"

#include <cmath>
#include <stdexcept>

#include "InteractableMeshItem.h"
#include "ItemBase.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Outline.h"
#include "game/platform/SDKManager.h"

namespace {
// A share of the clip's length, just short of the end: in a 2 s clip the event fires at 1.98 s.
constexpr float kEndEventTime = 0.99f;
const char* const kOnItemAppear = "OnItemAppear";
const char* const kOnAnimationEnd = "OnAnimationEnd";
}  // namespace

// Each failed step throws to the single handler at the end, which logs it and leaves the item
// without its events. The exception does not leave this method, so a subclass still goes on to
// build its trigger shape.
void InteractableBase::Initialize(const ClipCorrespondenceExcelItem* clip) {
    clipInf = clip;
    if (!animator) animator = GetComponent<engine::Animator>();
    try {
        if (!animator || !animator->controller()) throw std::runtime_error("no animator controller");
        const auto& states = animator->controller()->states;
        if (states.empty()) throw std::runtime_error("the controller has no state");
        const std::string& firstState = states.front().name;
        auto shared = animator->ClipOf(firstState);
        if (!shared) throw std::runtime_error("the state " + firstState + " has no clip");
        // Events go on this item's own copy, so that items sharing a clip keep their own rest frames.
        auto own = std::make_shared<engine::AnimationClip>(*shared);
        float frames = own->length * own->frameRate;
        float startFrame = clipInf ? clipInf->StartFrame : 0.0f;
        // Turns the rest frame into a share of the clip. With 2 s at 30 frames per second and
        // StartFrame 30, frames is 60, appear is 0.5 and the event falls at 1 s. A clip with no
        // frames gives 0 instead of dividing by zero.
        float appear = frames > 0 ? startFrame / frames : 0.0f;
        own->events.push_back({appear * own->length, kOnItemAppear, ""});
        own->events.push_back({kEndEventTime * own->length, kOnAnimationEnd, ""});
        clipName = own->name;
        // The override replaces the clip for this animator alone; the shared controller is not
        // changed.
        auto overrides = std::make_shared<engine::AnimatorOverrideController>(animator->controller());
        overrides->Set(firstState, own);
        animator->SetOverrideController(overrides);
        animator->speed = 1.0f;
        animator->Play(firstState, 0, 0.0f);  // the clip runs from frame 0 to its rest pose
    } catch (const std::exception& e) {
        engine::Log::Error(name() + " Has Except:" + e.what());
    }
}

void InteractableBase::OnAnimationEvent(const std::string& functionName, const std::string&) {
    if (functionName == kOnItemAppear)
        OnItemAppear();
    else if (functionName == kOnAnimationEnd)
        OnAnimationEnd();
}

// Freezes the clip at its rest frame and stops the shape from following; the subclasses'
// RefreshItemMesh also snaps it to this final pose.
void InteractableBase::OnItemAppear() {
    SwitchAnimationState(false);
    RefreshItemMesh(false);
}

void InteractableBase::OnAnimationEnd() {
    if (!animator || !animator->controller() || animator->controller()->states.empty()) return;
    // Speed is still 1 here, so the clip runs from frame 0 until OnItemAppear freezes it again.
    animator->Play(animator->controller()->states.front().name, 0, 0.0f);
}

// Continues from the frame where the clip was frozen, not from the start. The outline goes off
// first, and the shape follows the model until the next OnItemAppear.
void InteractableBase::PlayAnimation() {
    SwitchItemHighlighting(false, false);
    SwitchAnimationState(true);
    RefreshItemMesh(true);
    // 0 is UmengPoint::NONE: nothing to count.
    if (itemBase && itemBase->umengId != 0) SDKManager::sendUmengEvent(itemBase->umengId);
}

void InteractableBase::RefreshItemMesh(bool show) {
    updateMeshPos = show;
}

void InteractableBase::SwitchItemHighlighting(bool show, bool willing) {
    // Does nothing until BuildTriggerShape has set triggerItem.
    if (triggerItem) triggerItem->SwitchHighlighting(show, willing);
}

void InteractableBase::SwitchAnimationState(bool play) {
    if (animator) animator->speed = play ? 1.0f : 0.0f;
}

void InteractableBase::BuildTriggerShape(engine::GameObject* meshObject) {
    engine::GameObject* child = engine::GameObject::Create("InteractiveMesh", gameObject());
    child->transform().localScale = glm::vec3(1.0f);
    child->tag = "InteractableItem";
    itemMeshObj = child;

    // A convex hull around every mesh of the model, in the frame of the mesh the shape follows.
    auto* collider = child->AddComponent<engine::MeshCollider>();
    collider->isTrigger = true;
    const engine::Transform& frame = meshObject ? meshObject->transform() : transform();
    // Points in the frame's local space have lost its scale, while the new child has only this
    // object's scale, so the ratio makes up the difference. With this object at 2 and the frame at
    // 1 overall, the ratio is 0.5: a point at 1 becomes 0.5, which the child's scale brings back
    // to 1 in the world.
    glm::vec3 frameScale = frame.lossyScale() / transform().lossyScale();
    glm::mat4 toFrame = frame.worldToLocalMatrix();
    for (auto* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (!filter->mesh) continue;
        glm::mat4 toWorld = filter->transform().localToWorldMatrix();
        // Each vertex goes from its own mesh to the world and then into the frame, so parts with
        // different transforms end up in one set of points.
        for (const glm::vec3& p : filter->mesh->positions)
            collider->points.push_back(frameScale * glm::vec3(toFrame * toWorld * glm::vec4(p, 1.0f)));
    }
    // Without any vertices, four points that do not share a plane still give the hull a volume.
    if (collider->points.empty())
        collider->points = {{-0.1f, 0, -0.1f}, {0.1f, 0, -0.1f}, {0, 0.1f, 0.1f}, {0, 0, 0.1f}};
    // The shape is built from the points, so this must come after the last one is added.
    collider->RebuildShape();

    auto* outline = gameObject()->GetComponent<engine::Outline>();
    if (!outline) outline = gameObject()->AddComponent<engine::Outline>();
    outline->SetOn(false);

    triggerItem = child->AddComponent<InteractableMeshItem>();
    triggerItem->highlighter = outline;
    triggerItem->owner = this;

    auto* obstacle = child->AddComponent<engine::NavMeshObstacle>();
    // Without a table row the obstacle keeps its default centre and size.
    if (itenInfo) {
        obstacle->center = itenInfo->ObstacleCenter;
        obstacle->size = itenInfo->ObstacleSize;
    }
    obstacle->carving = true;
    // Places the child at once, because the hull points are only right when it has the frame's
    // position and rotation.
    SnapTriggerTo(frame);
}

// Copies position and rotation but not scale, which BuildTriggerShape has already worked into the
// hull points.
void InteractableBase::SnapTriggerTo(const engine::Transform& source) {
    if (!itemMeshObj) return;
    engine::Transform& t = itemMeshObj->transform();
    glm::vec3 p = source.position();
    glm::quat r = source.rotation();
    // Only a real move counts: every move of a carving obstacle rebuilds the walkable floor.
    constexpr float kStill = 1e-4f;
    if (glm::distance(t.position(), p) < kStill &&
        std::abs(glm::dot(t.rotation(), r)) > 1.0f - kStill * kStill)
        return;
    t.SetPosition(p);
    t.SetRotation(r);
}
