#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine
class BottleProps;
class CameraController;
class EquipmentsAll;
class InsectController;
class InsectItem;
class MagnifierPros;
class MiniGameCatController;
class TweezersProps;

// The care close-up: a small 3D scene away from the house with the chosen cat, shown for the medical
// check and insect catching. It moves the house camera there and back, spawns the insects and runs
// the catch; the win's delayed success is owned here, so leaving or starting again cancels it.
class MiniGameManager : public engine::Singleton<MiniGameManager> {
public:
    static constexpr int kInsects = 8;
    static constexpr float kSuccessDelay = 1.2f;

    engine::GameObject* miniScene = nullptr;
    CameraController* cameraTsf = nullptr;  // found at start: the house camera's control
    MiniGameCatController* catController = nullptr;
    InsectController* insectController = nullptr;
    MagnifierPros* magnifierPros = nullptr;
    TweezersProps* tweezersProps = nullptr;
    BottleProps* bottleProps = nullptr;
    engine::GameObject* catchInsectPropsObj = nullptr;
    engine::GameObject* medicalEquipmentObj = nullptr;
    engine::GameObject* carpet = nullptr;
    EquipmentsAll* equipmentsAll = nullptr;      // the medical instruments' root
    engine::GameObject* FinishEffect = nullptr;  // played when the medical check is done
    // The medical check's camera: over the carpet, and a little closer for the finish.
    static constexpr float kCureCameraSeconds = 0.5f;
    glm::vec3 cureCameraPos{0.0f, 50.95f, 2.4f};
    glm::vec3 cureFinishCameraPos{0.0f, 50.98f, 2.15f};
    glm::vec3 targetPos{0.0f, 51.6f, 7.0f};
    glm::vec3 targetAngle{8.0f, 180.0f, 0.0f};
    glm::vec3 startPos{0.0f};

    void SwitchMiniScene(bool show, int gameId, int catId);
    bool sceneShown() const;
    void TurnCat();
    void DropInsectCallBack(InsectItem* insectItem);
    // The house camera's control on or off; off and `away` puts the camera out of the house (the
    // full-screen care panels).
    void SwitchHomeCamera(bool on);
    void PutCameraAway();
    // Tweens the house camera to `pos` (the close-up's own moves).
    void MoveCamera(glm::vec3 pos, float seconds);

    void Start() override;
    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine SucceedLater();
    void Prepare();
    engine::RoutineHandle success_;
    bool prepared_ = false;
};
