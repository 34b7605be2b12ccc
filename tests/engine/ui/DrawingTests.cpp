/*
 * Checks the draw calls the interface produces: the tests arrange objects under the fixture's
 * canvas, run Frame, then read UIBatch::Pending for order, textures, vertices, colours and clip
 * rectangles. A change to a component shows up in Pending only after another Frame. The screen
 * centre is (667, 375), so a 200-wide object at {0, 0} spans x from 567 to 767, and the expected
 * numbers follow from that. The later tests also send pointer input to a world-space canvas and to
 * a frame that is not drawn.
 */
#include <algorithm>

#include "UiTestFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {
std::shared_ptr<Sprite> SolidSprite(int w, int h, const std::string& name) {
    auto t = std::make_shared<Texture>(w, h);
    t->name = name;
    return Sprite::FromTexture(t, name);
}

// The x extent of all vertices of a draw call.
std::pair<float, float> XRange(const UIDrawCall& c) {
    // The bounds start inverted so that the first vertex sets both; a call without vertices would
    // return lo = 1e9 and hi = -1e9.
    float lo = 1e9f, hi = -1e9f;
    for (auto& v : c.vertices) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
    return {lo, hi};
}
}  // namespace

// Three textures give three draw calls, so the list shows the paint order directly. With orders 1
// and 5 the overlay comes last; with 10 against 5 it comes first.
TEST_F(UiTest, DrawOrderFollowsSortingOrderThenSiblings) {
    auto red = SolidSprite(4, 4, "red"), green = SolidSprite(4, 4, "green"), blue = SolidSprite(4, 4, "blue");
    ImageAt(canvasObject, "A", {0, 0}, {10, 10})->sprite = red;
    ImageAt(canvasObject, "B", {0, 0}, {10, 10})->sprite = green;
    auto* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    ImageAt(overlay, "C", {0, 0}, {10, 10})->sprite = blue;
    canvas->sortingOrder = 1;
    Frame();
    auto calls = UIBatch::Pending();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].texture, red->texture);
    EXPECT_EQ(calls[1].texture, green->texture);
    EXPECT_EQ(calls[2].texture, blue->texture);

    // Raising a sibling or the other canvas changes the order.
    canvasObject->FindChild("A")->transform().SetAsLastSibling();
    canvas->sortingOrder = 10;
    Frame();
    calls = UIBatch::Pending();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].texture, blue->texture);
    EXPECT_EQ(calls[1].texture, green->texture);
    EXPECT_EQ(calls[2].texture, red->texture);
}

TEST_F(UiTest, NestedCanvasWithOverrideSortingDrawsInItsOwnPlace) {
    auto low = SolidSprite(2, 2, "low"), panel = SolidSprite(2, 2, "panel"), high = SolidSprite(2, 2, "high");
    auto* panelObject = ImageAt(canvasObject, "Panel", {0, 0}, {50, 50})->gameObject();
    panelObject->GetComponent<Image>()->sprite = panel;
    ImageAt(canvasObject, "Later", {0, 0}, {50, 50})->sprite = high;
    ImageAt(canvasObject, "Earliest", {0, 0}, {50, 50})->sprite = low;
    // Created last, so without this it would follow the panel; now the panel sits between its
    // siblings, at call 1.
    canvasObject->FindChild("Earliest")->transform().SetAsFirstSibling();
    Frame();
    EXPECT_EQ(UIBatch::Pending()[1].texture, panel->texture);  // plain nested order
    auto* own = panelObject->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 3;
    Frame();
    auto calls = UIBatch::Pending();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].texture, panel->texture);
    // It still fades with the groups above it.
    canvasObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Frame();
    // The group sits on the outer canvas, so its 0.5 has to pass through the nested canvas to
    // reach the panel's vertices.
    EXPECT_FLOAT_EQ(UIBatch::Pending()[2].vertices[0].color.w, 0.5f);
}

TEST_F(UiTest, SameTextureGraphicsShareOneDrawCall) {
    auto atlas = SolidSprite(8, 8, "atlas");
    for (int i = 0; i < 5; ++i)
        ImageAt(canvasObject, "I" + std::to_string(i), {i * 20.0f, 0}, {10, 10})->sprite = atlas;
    ImageAt(canvasObject, "Plain", {0, 0}, {10, 10});
    Frame();
    auto& calls = UIBatch::Pending();
    ASSERT_EQ(calls.size(), 2u);
    // Five quads of four vertices and six indices each: 5 x 4 = 20 and 5 x 6 = 30. The image
    // without a sprite has a null texture and cannot join them.
    EXPECT_EQ(calls[0].vertices.size(), 20u);
    EXPECT_EQ(calls[0].indices.size(), 30u);
    EXPECT_EQ(calls[1].texture, nullptr);
}

TEST_F(UiTest, GroupsAndMasksShapeWhatIsDrawn) {
    auto* panel = Rect(canvasObject, "Panel", {0, 0}, {200, 100})->gameObject();
    auto* group = panel->AddComponent<CanvasGroup>();
    Image* image = ImageAt(panel, "Image", {150, 0}, {100, 100});
    image->color = {1, 0.5f, 1, 0.8f};
    group->alpha = 0.5f;
    Frame();
    ASSERT_EQ(UIBatch::Pending().size(), 1u);
    // Image alpha times group alpha, 0.8 x 0.5 = 0.4, while green keeps its 0.5. A zero clip
    // rectangle means no mask applies.
    EXPECT_FLOAT_EQ(UIBatch::Pending()[0].vertices[0].color.w, 0.4f);
    EXPECT_FLOAT_EQ(UIBatch::Pending()[0].vertices[0].color.y, 0.5f);
    EXPECT_EQ(UIBatch::Pending()[0].clipRect, glm::vec4(0.0f));

    panel->AddComponent<RectMask2D>();
    Frame();
    // Left, bottom, width and height of the panel, not of the image: 667 - 100 = 567 and 375 - 50
    // = 325.
    EXPECT_EQ(UIBatch::Pending()[0].clipRect, glm::vec4(567, 325, 200, 100));

    group->alpha = 0;
    Frame();
    EXPECT_TRUE(UIBatch::Pending().empty());
    // Back to 1, so that the next empty list can only come from the inactive object.
    group->alpha = 1;
    image->gameObject()->SetActive(false);
    Frame();
    EXPECT_TRUE(UIBatch::Pending().empty());
}

TEST_F(UiTest, FilledImagesDrawTheirShare) {
    Image* bar = ImageAt(canvasObject, "Bar", {0, 0}, {200, 20});
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.25f;
    Frame();
    auto [lo, hi] = XRange(UIBatch::Pending()[0]);
    // A quarter of 200 is 50, so the bar covers 567 to 617 from the left, and 717 to 767 from the
    // right.
    EXPECT_FLOAT_EQ(lo, 567);
    EXPECT_FLOAT_EQ(hi, 617);
    bar->fillOrigin = 1;  // from the right
    Frame();
    std::tie(lo, hi) = XRange(UIBatch::Pending()[0]);
    EXPECT_FLOAT_EQ(lo, 717);
    EXPECT_FLOAT_EQ(hi, 767);
    // An amount of 0 drops the whole call, so Pending()[0] must not be read after this frame.
    bar->fillAmount = 0;
    Frame();
    EXPECT_TRUE(UIBatch::Pending().empty());
}

TEST_F(UiTest, RadialFillCoversItsShareOfTheSquare) {
    Image* dial = ImageAt(canvasObject, "Dial", {0, 0}, {100, 100});
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    // Sums half the cross product of each triangle's edges. The absolute value makes winding
    // irrelevant, and overlapping triangles would count twice.
    auto area = [](const UIDrawCall& c) {
        double sum = 0;
        for (size_t i = 0; i + 2 < c.indices.size(); i += 3) {
            glm::vec3 a = c.vertices[c.indices[i]].position, b = c.vertices[c.indices[i + 1]].position,
                      d = c.vertices[c.indices[i + 2]].position;
            sum += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2.0;
        }
        return sum;
    };
    // The sweep is even in angle, so the covered area matches the share at every eighth of a turn.
    for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f}) {
        SCOPED_TRACE(amount);
        dial->fillAmount = amount;
        Frame();
        ASSERT_EQ(UIBatch::Pending().size(), 1u);
        EXPECT_NEAR(area(UIBatch::Pending()[0]), 10000.0 * amount, 1.0);
    }
    // Clockwise from the bottom, a quarter covers the lower left quarter.
    dial->fillAmount = 0.25f;
    Frame();
    for (auto& v : UIBatch::Pending()[0].vertices) {
        EXPECT_LE(v.position.x, 667 + 1e-3f);
        EXPECT_LE(v.position.y, 375 + 1e-3f);
    }
}

TEST_F(UiTest, SlicedImageKeepsItsBorders) {
    auto frame = SolidSprite(30, 30, "frame");
    frame->border = {10, 10, 10, 10};
    Image* image = ImageAt(canvasObject, "Frame", {0, 0}, {200, 100});
    image->sprite = frame;
    image->type = Image::Type::Sliced;
    Frame();
    auto& call = UIBatch::Pending()[0];
    ASSERT_EQ(call.vertices.size(), 36u);  // nine quads
    // The first quad is the bottom-left corner: 10 x 10 pixels showing the sprite's first third.
    EXPECT_EQ(call.vertices[2].position, glm::vec3(577, 335, 0));
    // Vertex 2 is the quad's far corner, at 567 + 10 and 325 + 10; its u is the border over the
    // sprite width, 10 / 30.
    EXPECT_NEAR(call.vertices[2].uv.x, 1.0f / 3.0f, 1e-5f);
    // Leaves out the middle quad: 8 x 4 = 32 vertices.
    image->fillCenter = false;
    Frame();
    EXPECT_EQ(UIBatch::Pending()[0].vertices.size(), 32u);
}

TEST_F(UiTest, PreserveAspectFitsTheSpriteInside) {
    Image* image = ImageAt(canvasObject, "Icon", {0, 0}, {200, 100});
    image->sprite = SolidSprite(50, 50, "icon");
    image->preserveAspect = true;
    Frame();
    auto [lo, hi] = XRange(UIBatch::Pending()[0]);
    // A square sprite in 200 x 100 is limited by the height, so it is drawn 100 wide and centred:
    // 667 - 50 = 617.
    EXPECT_FLOAT_EQ(hi - lo, 100);
    EXPECT_FLOAT_EQ(lo, 617);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().size(), glm::vec2(50, 50));
}

TEST_F(UiTest, WorldSpaceCanvasCarriesItsViewProjection) {
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    ImageAt(canvasObject, "Sign", {0, 0}, {1, 1});
    Frame();
    EXPECT_TRUE(UIBatch::Pending().empty());  // no camera yet: nothing to draw with
    glm::mat4 vp = glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, -10.0f, 10.0f);
    // The canvas takes a function, here one returning its own captured copy of the matrix.
    canvas->viewProjection = [vp] { return vp; };
    canvas->rectTransform().localPosition = {0, 0, 0};
    Frame();
    ASSERT_EQ(UIBatch::Pending().size(), 1u);
    EXPECT_TRUE(UIBatch::Pending()[0].worldSpace);
    EXPECT_EQ(UIBatch::Pending()[0].viewProjection, vp);
    // The pointer hits it through the same projection: the screen centre is the world origin.
    EXPECT_TRUE(EventSystem::IsPointerOverUi(Screen({0, 0})));
    // The view spans 10 units over 1334 pixels, so 200 pixels are about 1.5 units, past the sign's
    // half width of 0.5.
    EXPECT_FALSE(EventSystem::IsPointerOverUi(Screen({200, 0})));
}

namespace {
// Counts mesh builds, then lets Image do the real work, so it still draws like a plain image.
struct CountingImage : Image {
    int built = 0;
    void PopulateMesh(UIMesh& mesh) override {
        ++built;
        Image::PopulateMesh(mesh);
    }
};
}  // namespace

// A frame nobody draws (the null renderer) builds no interface meshes, yet the interface is laid out
// and answers taps as usual; once frames are drawn, the meshes are built again.
TEST_F(UiTest, AnUndrawnFrameBuildsNoMeshesButStillAnswersTaps) {
    ASSERT_TRUE(RenderSystem::Init(RenderBackend::Null, 1334, 750));
    auto* panel = Rect(canvasObject, "panel", {0, 0}, {400, 200});
    auto* image = panel->gameObject()->AddComponent<CountingImage>();
    auto* button = panel->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The panel now spans 100 to 500. The tap at 300 is outside its old span of -200 to 200, so a
    // click needs the new position.
    panel->SetAnchoredPosition({300, 0});  // laid out before the tap
    Frame();
    Tap(Screen({300, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->built, 0);
    EXPECT_TRUE(UIBatch::Pending().empty());
    // The checks since Init use EXPECT, so a failed one still reaches this shutdown and the null
    // renderer does not carry over into later tests.
    RenderSystem::Shutdown();
    Frame();
    EXPECT_EQ(image->built, 1) << "without a renderer the calls are submitted for whoever reads them";
    EXPECT_FALSE(UIBatch::Pending().empty());
}
