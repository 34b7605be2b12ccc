#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Sprite.h"

// The drawn pictures of one cat for the bath panel, made from that cat's own colours (its body and
// eye materials in the cat material table), so every cat looks like itself:
//   body (440 x 470: body and head, without eyes), leftEye / rightEye (72 x 72), tail (150 x 280),
//   hair (the long fur the razor shaves, over the body's outline) and fluff (the dried fur's sheen).
// The dirt and water are the same for every cat: mud, drop, foam (the foam over the body).
// Pictures are drawn once per cat and kept for the process.
struct BathCatPictures {
    std::shared_ptr<engine::Sprite> body, leftEye, rightEye, tail, hair, fluff;
    glm::vec4 furColor{1.0f}, eyeColor{1.0f};

    // A cat without a material row gets the first cat's colours.
    static const BathCatPictures& Of(int catId);
    static std::shared_ptr<engine::Sprite> Mud();
    static std::shared_ptr<engine::Sprite> Drop();
    static std::shared_ptr<engine::Sprite> Foam();
    // The fur colour of a material document ("CatMat/<name>"), or nothing.
    static bool MaterialColor(const std::string& material, glm::vec4& out);
};
