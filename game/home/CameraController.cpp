/*
 * Turns sideways pointer movement into passTime_, a position between 0 and 1 along the camera
 * spline, and puts the transform there. Update and MoveCameraWithDrag change only that number, and
 * LateUpdate then places the camera from it. MoveToTarget works the other way round: it disables
 * the component, tweens the transform itself, and brings passTime_ into line before control is
 * given back.
 */
#include "CameraController.h"

#include <algorithm>
#include <cmath>

#include "CameraSplineManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/cats/GameManager.h"

using engine::Input;

namespace {
CameraSplineManager* Spline() {
    return CameraSplineManager::getInstance();
}

void RefreshGiftGuides() {
    if (auto* gm = GameManager::getInstance()) gm->CheckUnpackItem();
}
}  // namespace

void CameraController::SetPassTime(float t) {
    passTime_ = std::clamp(t, 0.0f, 1.0f);
}

void CameraController::Start() {
    if (auto* spline = Spline()) totalLen = spline->GetSpline().Length();
}

void CameraController::Update() {
    // totalLen divides the steps below, and Start reads it once; while it is 0, dragging does
    // nothing.
    if (!moveByMouse || totalLen <= 0.0f) return;
    float x = Input::mousePosition().x;
    if (Input::GetMouseButtonDown(0)) {
        // A press that begins on the interface leaves canMove false, so the rest of that hold does
        // not pan.
        if (Input::IsPointerOverInterface()) {
            isClickUi = true;
            return;
        }
        startPos = lastPos = x;
        lastFrameDeltaX_ = 0.0f;
        canMove = true;
    }
    if (Input::GetMouseButtonUp(0)) {
        isClickUi = false;
        if (canMove) {
            canMove = false;
            // A mouse lets go where it last moved: the flick is then the movement of the frame before.
            float last = x != lastPos ? x - lastPos : lastFrameDeltaX_;
            // Size and direction are kept apart so the glide can fade towards zero either way: a
            // last movement of -12 gives totalDeltaX 24 and sign -1.
            totalDeltaX = 2.0f * std::abs(last);
            sign = last > 0 ? 1.0f : (last < 0 ? -1.0f : 0.0f);
        }
    }
    if (canMove) {
        lastFrameDeltaX_ = x - lastPos;
        // Dividing by the length turns distance into a share of the path: 100 pixels at moveSpeed
        // -0.01 on a path 10 long change passTime_ by -0.1.
        SetPassTime(passTime_ + lastFrameDeltaX_ * moveSpeed / totalLen);
        lastPos = x;
        RefreshGiftGuides();
    } else if (totalDeltaX > kGlideStopSpeed) {
        // Each frame takes off a share of what is left: at clampSpeed 1.5 and a 0.02 s frame, 3%.
        totalDeltaX -= totalDeltaX * clampSpeed * engine::Time::deltaTime();
        SetPassTime(passTime_ + totalDeltaX * moveSpeed * sign / totalLen);
    }
}

void CameraController::LateUpdate() {
    if (isControlCamera) PlaceCamera();
}

void CameraController::PlaceCamera() {
    auto* spline = Spline();
    if (!spline || spline->GetSpline().SegmentCount() == 0) return;
    engine::Transform& t = transform();
    t.SetPosition(spline->GetPosByPoint(passTime_));
    glm::vec3 pathAngles = spline->GetAngleByPoint(passTime_);
    glm::vec3 angles = t.eulerAngles();
    t.SetEulerAngles({-pathAngles.x, pathAngles.y + 180.0f, angles.z});
}

void CameraController::OnDisable() {
    canMove = false;
}

void CameraController::MoveToTarget(const glm::vec3& pos, std::function<void()> act) {
    auto* spline = Spline();
    if (!spline) {
        if (act) act();
        return;
    }
    // While enabled, LateUpdate would put the camera back at the old passTime_ and fight the
    // tween.
    SetEnabled(false);
    float t = spline->GetPointByPos(pos);
    // A new glide replaces the running one: that one stops where it is and never reports.
    int serial = ++glideSerial_;
    // The serial is already raised, so the old glide's callback finds a mismatch and returns
    // without enabling the controller or running its act.
    if (glide_.IsActive()) glide_.Kill();
    engine::Handle<CameraController> self(this);
    glide_ = engine::Tweens::DOMove(transform(), spline->GetPosByPoint(t), kMoveToTargetSeconds)
                 .OnKill([self, t, serial, act = std::move(act)] {
                     // Ends, or the camera went away: the controller is always given back.
                     CameraController* c = self.Get();
                     if (!c || c->glideSerial_ != serial) return;
                     // Must come before enabling, or the next LateUpdate would snap the camera
                     // back to where the glide began.
                     c->SetPassTime(t);
                     c->SetEnabled(true);
                     RefreshGiftGuides();
                     if (act) act();
                 });
}

void CameraController::MoveCameraWithDrag(float dir) {
    if (totalLen <= 0.0f) return;
    SetPassTime(passTime_ + moveSpeed * dir * dragMoveSpeed / totalLen);
}

void CameraController::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadBool(f, "isControlCamera", isControlCamera);
    ctx.ReadVec3(f, "deltaPos", deltaPos);
    ctx.ReadFloat(f, "moveSpeed", moveSpeed);
    ctx.ReadFloat(f, "clampSpeed", clampSpeed);
    float t = passTime_;
    if (ctx.ReadFloat(f, "passTime", t)) SetPassTime(t);
    ctx.ReadFloat(f, "dragMoveSpeed", dragMoveSpeed);
    ctx.ReadFloat(f, "petMoveSpeed", petMoveSpeed);
    ctx.ReadBool(f, "moveByMouse", moveByMouse);
}
