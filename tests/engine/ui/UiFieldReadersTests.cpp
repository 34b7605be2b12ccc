/*
 * These tests build UI objects from JSON prefab documents and compare the resulting component
 * fields with what was written. Build() wraps a list of children in a canvas document, parses it
 * and instantiates it, so a test states just the part it is about. Error lines from the log are
 * collected in the fixture, which lets a test check both that a good document is silent and that a
 * bad one is refused with a useful message. The last test looks at the built-in shape sprites that
 * documents can name.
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
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFieldReaders.h"

using namespace engine;

namespace {
class UiFieldReadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is emptied and the readers are registered before any Build(), whose documents
        // use the UI component types.
        FrameLoop::Reset();
        RegisterUiFieldReaders();
        Canvas::SetScreenSize(Canvas::kReferenceScreen);
        // SetSink returns the sink it replaces. TearDown puts that one back, because this lambda
        // holds the fixture's pointer and must not be called after the fixture is gone.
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
        // The children text is spliced in unchanged, so it must be a complete JSON list. A refused
        // document gives a null prefab, which is passed on as a null object.
        auto prefab = Prefab::Parse("panel", R"({"objects": [{"name": "Canvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": )" +
                                                 children + "}]}");
        return prefab ? prefab->Instantiate() : nullptr;
    }
    std::vector<std::string> errors;
    Log::Sink previous_;
};
}  // namespace

TEST_F(UiFieldReadersTest, DocumentsLayOutAndDressTheControls) {
    GameObject* canvas = Build(R"([
      {"name": "Corner", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "sizeDelta": [80, 40], "anchoredPosition": [-10, -20]},
        {"type": "Image", "color": "#FF000080", "sprite": "Shapes/rounded", "imageType": "sliced"},
        {"type": "Toggle", "isOn": true, "transition": "scale", "graphic": {"ref": "Canvas/Corner/Mark"}}],
       "children": [{"name": "Mark", "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "Label", "components": [{"type": "Text", "text": "猫咪", "fontSize": 40,
                                        "alignment": "LowerRight", "horizontalOverflow": "overflow"}]},
      {"name": "Bar", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 20]},
        {"type": "Slider", "fillRect": {"ref": "Canvas/Bar/Fill"}, "minValue": 1, "maxValue": 5, "value": 4,
         "wholeNumbers": true},
        {"type": "Image", "imageType": "filled", "fillMethod": "radial360", "fillAmount": 0.25}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]}
    ])");
    // The message is guarded because front() on an empty vector is undefined.
    ASSERT_NE(canvas, nullptr) << (errors.empty() ? "" : errors.front());

    GameObject* corner = canvas->FindChild("Corner");
    auto* image = corner->GetComponent<Image>();
    // FF000080 reads as red 255, green 0, blue 0 and alpha 0x80, which is 128 of 255.
    EXPECT_EQ(image->color, glm::vec4(1, 0, 0, 128 / 255.0f));
    // Pointer equality holds because the named shape is shared between its users, not drawn again
    // for each image.
    EXPECT_EQ(image->sprite, ShapeSprites::Get("rounded"));
    EXPECT_EQ(image->type, Image::Type::Sliced);
    auto* toggle = corner->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->transition, Selectable::Transition::Scale);
    // The reference is a path from the root, and it points to an object that comes later in the
    // document than the toggle. The field receives the Image component of that object.
    EXPECT_EQ(toggle->graphic.Get(), corner->FindChild("Mark")->GetComponent<Image>());
    EXPECT_FALSE(corner->FindChild("Mark")->GetComponent<Image>()->raycastTarget);

    auto* text = canvas->FindChild("Label")->GetComponent<Text>();
    EXPECT_EQ(text->text, "猫咪");
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->alignment, TextAnchor::LowerRight);
    EXPECT_EQ(text->horizontalOverflow, Text::HorizontalWrapMode::Overflow);

    GameObject* bar = canvas->FindChild("Bar");
    auto* slider = bar->GetComponent<Slider>();
    // 4 lies between the limits 1 and 5 and is whole already, so it must come back unchanged.
    EXPECT_EQ(slider->value(), 4.0f);
    // transform() gives the base type, and the cast finds the rectangle behind it to compare with
    // the resolved reference.
    EXPECT_EQ(slider->fillRect.Get(), dynamic_cast<RectTransform*>(&bar->FindChild("Fill")->transform()));
    EXPECT_EQ(bar->GetComponent<Image>()->fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(bar->GetComponent<Image>()->fillAmount, 0.25f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UiFieldReadersTest, AnchoredPlacesHoldWhenTheCanvasTakesTheScreenSize) {
    Canvas::SetScreenSize({1334, 750});
    GameObject* canvas = Build(R"([{"name": "Corner", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "sizeDelta": [80, 40], "anchoredPosition": [-10, -20]}, {"type": "Image"}]}])");
    ASSERT_NE(canvas, nullptr);
    // No frame is stepped here, so the layout has to be run by hand before world corners are read.
    UISystem::UpdateLayout();
    auto& corner = RectTransform::Require(*canvas->FindChild("Corner"));
    EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-10, -20));
    // The top right corner of the element sits 10 left of and 20 below the screen's top right.
    glm::vec3 topRight = corner.GetWorldCorners()[2];
    // Anchor and pivot are both the top right corner, so the offset applies to it directly: 1334 -
    // 10 = 1324 across and 750 - 20 = 730 up.
    EXPECT_NEAR(topRight.x, 1334 - 10, 0.01);
    EXPECT_NEAR(topRight.y, 750 - 20, 0.01);
}

TEST_F(UiFieldReadersTest, WrongValuesAreNamedAndNothingIsBuilt) {
    // One wrong component, and a piece of text that the logged errors must contain.
    struct Case {
        std::string component, mentions;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"type": "Image", "imageType": "tiled"})",
              "\"tiled\" is none of \"simple\", \"sliced\", \"filled\""},
             {R"({"type": "Image", "sprite": "Shapes/hexagon"})", "there is no shape \"Shapes/hexagon\""},
             {R"({"type": "Text", "alignment": "Middle"})", "alignment"},
             {R"({"type": "Toggle", "isOn": "yes"})", "isOn"},
             {R"({"type": "Button", "colour": [1, 0, 0]})", "colour"},
         }) {
        SCOPED_TRACE(c.component);
        // Messages of the previous case would otherwise satisfy the searches below.
        errors.clear();
        // One bad field refuses the whole document, so no half-built panel appears.
        EXPECT_EQ(Build(R"([{"name": "Thing", "components": [)" + c.component + "]}]"), nullptr);
        std::string all;
        for (auto& e : errors) all += e + "\n";
        // The lines are searched as one text, since it does not matter which of them carries the
        // detail.
        EXPECT_NE(all.find(c.mentions), std::string::npos) << all;
        // The object's path must be there too, so that the faulty entry can be found in a large
        // document.
        EXPECT_NE(all.find("Canvas/Thing"), std::string::npos) << all;
    }
}

TEST_F(UiFieldReadersTest, ShapesAreSolidInsideClearOutsideAndMadeOnce) {
    for (const std::string& name : ShapeSprites::Names()) {
        SCOPED_TRACE(name);
        auto sprite = ShapeSprites::Get(name);
        ASSERT_TRUE(sprite && sprite->texture);
        // Asking twice must give the same sprite, which the comparison of image sprites above
        // relies on.
        EXPECT_EQ(sprite, ShapeSprites::Get(name));
        const Texture& t = *sprite->texture;
        // The ring is left out because its middle is a hole, checked after the loop.
        if (name != "ring") EXPECT_EQ(t.GetPixel(t.width() / 2, t.height() / 2).a, 255);
        // The bar is exempt from the rule that the corner pixel is clear.
        if (name != "bar") EXPECT_EQ(t.GetPixel(0, 0).a, 0);
    }
    EXPECT_EQ(ShapeSprites::Get("ring")->texture->GetPixel(64, 64).a, 0);
    // A sliced image needs a border to know which part may stretch.
    EXPECT_GT(ShapeSprites::Get("rounded")->border.x, 0.0f);
    // The triangle points up: its top row is clear at the sides and inked in the middle.
    auto& triangle = *ShapeSprites::Get("triangle")->texture;
    // Row 22 is near the top and row 108 near the base. At x = 20 the first is clear and the
    // second inked, which an upside-down triangle would fail.
    EXPECT_GT(triangle.GetPixel(64, 22).a, 200);
    EXPECT_EQ(triangle.GetPixel(20, 22).a, 0);
    EXPECT_GT(triangle.GetPixel(20, 108).a, 200);
    // An unknown name gives null, not a substitute shape.
    EXPECT_EQ(ShapeSprites::Get("hexagon"), nullptr);
}
