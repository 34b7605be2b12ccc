#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Routine.h"
#include "game/home/OnMouseDO.h"

namespace engine {
class Animator;
class FieldContext;
}  // namespace engine
class EquipmentsAll;

// One instrument of the medical check. Only the current one (`CanMove`) follows the finger in its
// own depth plane; let go over the cat it is used (HideProps: it shrinks away, then its use and the
// cat's answer play), anywhere else it snaps back. A drop uses the instrument once: it cannot be
// moved again until the check brings it back.
//
// Three instruments are known by name: the tissue "zhi1" (drawn from its box: its own mesh at rest,
// its first child's while held, its use played by the box), the thermometer gun "体温枪@skin" (its
// third child, the reading, shows for a second) and the stethoscope "听诊器@skin" (the heartbeat
// popup).
class DragEquipment : public OnMouseDO {
public:
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr const char* kTissue = "zhi1";
    static constexpr const char* kThermometer = "体温枪@skin";
    static constexpr const char* kStethoscope = "听诊器@skin";

    bool drag = false;
    bool CanMove = false;
    EquipmentsAll* equipmentsAll = nullptr;  // found at start
    std::string AnimationName, CatAnimationName;
    glm::vec3 startPos{0.0f}, StartScale{1.0f}, Starteuler{0.0f};

    bool isTissue() const;
    // The object whose animation plays this instrument's use (the tissue: its box).
    engine::GameObject* animated() const;

    void Record();
    void ResetTrans();
    void ResetProps();
    void HideProps();
    void hideLine();
    void DelayCoolingDownPanelShow();
    void PlaySounds(const std::string& SoundsName);
    void SwitchAnimation(bool on);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDownHandler() override;
    void OnMouseDragHandler() override;
    void OnMouseUpHandler() override { Release(); }
    void OnMouseUpAsButtonHandler() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void Release();
    void SwitchTissueMesh(bool held);
    bool OverCat() const;
    engine::Routine ShowLineLater();
    engine::Routine PutBackOneStep();
    engine::Routine ShowPopupLater();
    bool recorded_ = false;
};
