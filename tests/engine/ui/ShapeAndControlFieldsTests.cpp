/*
 * Builds interface objects from JSON prefab text and checks the resulting fields, the errors
 * logged for wrong values, and the built-in shape sprites. Build wraps the given children in a
 * canvas and returns null when the text is rejected, while the log sink gathers error lines for
 * the tests to search. SetUp registers the components before a test parses anything, and TearDown
 * restores the sink, screen size and frame loop that other tests share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {
class ShapeAndControlFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        RegisterUiComponents();
        Canvas::SetScreenSize(Canvas::kReferenceScreen);
        // The sink captures this, so TearDown has to put the previous one back before the fixture
        // is destroyed. Lines of other levels are dropped meanwhile.
        previous_ = Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(previous_);
        Canvas::SetScreenSize(Canvas::kReferenceScreen);
        FrameLoop::Reset();
    }
    // A canvas holding the given children (JSON text of a list of objects).
    GameObject* Build(const std::string& children) {
        // The text stops inside the Canvas object, so children must be a complete JSON list; the
        // tail then closes the object, the list and the document.
        auto prefab = Prefab::Parse("panel", R"({"objects": [{"name": "Canvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": )" +
                                                 children + "}]}");
        return prefab ? prefab->Instantiate() : nullptr;
    }
    std::vector<std::string> errors;
    Log::Sink previous_;
};
}  // namespace

TEST_F(ShapeAndControlFieldsTest, DocumentsDrawShapesAndDressTheControls) {
    // Both controls refer to Mark by its full path from the root: the toggle to its own child, the
    // button to an object in another branch.
    GameObject* canvas = Build(R"([
      {"name": "Switch", "components": [
        {"type": "RectTransform", "sizeDelta": [80, 40]},
        {"type": "Image", "sprite": "Shapes/rounded", "imageType": "sliced"},
        {"type": "Toggle", "isOn": true, "transition": "scale", "pressedScale": 0.8,
         "graphic": {"ref": "Canvas/Switch/Mark"}}],
       "children": [{"name": "Mark", "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "Play", "components": [
        {"type": "Image", "sprite": "Shapes/pill", "imageType": "filled", "fillMethod": "radial360"},
        {"type": "Button", "transition": "none", "targetGraphic": {"ref": "Canvas/Switch/Mark"}}]}
    ])");
    // The emptiness check is needed because front() on an empty vector is undefined.
    ASSERT_NE(canvas, nullptr) << (errors.empty() ? "" : errors.front());

    GameObject* toggleObject = canvas->FindChild("Switch");
    auto* image = toggleObject->GetComponent<Image>();
    EXPECT_EQ(image->sprite, ShapeSprites::Get("rounded"));
    EXPECT_EQ(image->type, Image::Type::Sliced);
    auto* toggle = toggleObject->GetComponent<Toggle>();
    auto* mark = toggleObject->FindChild("Mark")->GetComponent<Image>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->transition, Selectable::Transition::Scale);
    EXPECT_EQ(toggle->pressedScale, 0.8f);
    EXPECT_EQ(toggle->graphic.Get(), mark);
    // The mark's alpha changes at once, with no frame in between.
    toggle->SetIsOn(false);
    EXPECT_EQ(mark->rendererAlpha, 0.0f);  // the mark hides with the switch off

    GameObject* play = canvas->FindChild("Play");
    EXPECT_EQ(play->GetComponent<Image>()->type, Image::Type::Filled);
    auto* button = play->GetComponent<Button>();
    EXPECT_EQ(button->transition, Selectable::Transition::None);
    EXPECT_EQ(button->targetGraphic.Get(), mark);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ShapeAndControlFieldsTest, WrongValuesAreNamedAndNothingIsBuilt) {
    // A component with one bad value, and text that the log must then contain.
    struct Case {
        std::string component, mentions;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"type": "Image", "imageType": "tiled"})",
              R"("tiled" is not one of simple, sliced, filled)"},
             {R"({"type": "Image", "sprite": "Shapes/hexagon"})", "no shape Shapes/hexagon"},
             {R"({"type": "Button", "transition": "wobble"})", "transition"},
             {R"({"type": "Toggle", "graphic": {"ref": "Canvas/Nowhere"}})", "graphic"},
         }) {
        SCOPED_TRACE(c.component);
        // The sink keeps appending, so without this a later case could pass on an earlier one's
        // message.
        errors.clear();
        EXPECT_EQ(Build(R"([{"name": "Thing", "components": [)" + c.component + "]}]"), nullptr);
        // The lines are joined, so the expected text and the object path may come from different
        // messages.
        std::string all;
        for (auto& e : errors) all += e + "\n";
        EXPECT_NE(all.find(c.mentions), std::string::npos) << all;
        EXPECT_NE(all.find("Canvas/Thing"), std::string::npos) << all;
    }
}

TEST_F(ShapeAndControlFieldsTest, ShapesAreSolidInsideClearOutsideAndMadeOnce) {
    for (const std::string& name : ShapeSprites::Names()) {
        SCOPED_TRACE(name);
        auto sprite = ShapeSprites::Get(name);
        ASSERT_TRUE(sprite && sprite->PaintedTexture());
        // Compares pointers: a second Get must return the same sprite, not an equal one.
        EXPECT_EQ(sprite, ShapeSprites::Get(name));
        const Texture& t = *sprite->texture;
        EXPECT_EQ(glm::vec2(t.width(), t.height()), glm::vec2(sprite->rect.z, sprite->rect.w));
        // The ring is clear at its centre, which is checked after the loop.
        if (name != "ring") {
            EXPECT_EQ(t.GetPixel(t.width() / 2, t.height() / 2).a, 255);
        }
        if (name != "bar") {
            EXPECT_EQ(t.GetPixel(0, 0).a, 0);
        }
    }
    EXPECT_EQ(ShapeSprites::Get("ring")->PaintedTexture()->GetPixel(64, 64).a, 0);
    EXPECT_GT(ShapeSprites::Get("rounded")->border.x, 0.0f);
    // The triangle points up: its top row is clear at the sides and inked in the middle.
    auto& triangle = *ShapeSprites::Get("triangle")->PaintedTexture();
    // Rows count downwards, so 22 is near the tip and 108 near the base. A limit of 200 instead of
    // 255 leaves room for soft edges.
    EXPECT_GT(triangle.GetPixel(64, 22).a, 200);
    EXPECT_EQ(triangle.GetPixel(20, 22).a, 0);
    EXPECT_GT(triangle.GetPixel(20, 108).a, 200);
    // An unknown name gives null here, while a document that uses this name fails to build.
    EXPECT_EQ(ShapeSprites::Get("hexagon"), nullptr);
}
