#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class RenderQueue;

// A coloured rim around the meshes of its object and its children, for highlighting: the meshes are
// drawn again pushed out along their normals by `width`, showing only their back faces, so a band of
// `color` appears around the silhouette. It fades in and out over frame time.
class Outline : public Component {
public:
    glm::vec4 color{0.0f, 1.0f, 0.0f, 1.0f};
    float width = 0.04f;  // world units

    void FadeIn(float seconds = 0.25f);
    void FadeOut(float seconds = 0.25f);
    // At once, no fade.
    void SetOn(bool on);
    // Whether it is on or fading in.
    bool isOn() const { return target_ > 0.0f; }
    // How much of the colour shows now, 0..1.
    float visibility() const { return visibility_; }

    // Every enabled outline in an active object.
    static std::vector<Outline*> activeOutlines();
    void AppendDraws(const Camera& camera, RenderQueue& queue) const;

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(float target, float seconds);
    float visibility_ = 0.0f;
    float target_ = 0.0f;
    float rate_ = 0.0f;  // visibility per second
};

}  // namespace engine
