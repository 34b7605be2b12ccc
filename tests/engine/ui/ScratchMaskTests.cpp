/*
 * Paints on a ScratchMask through direct calls and injected pointer events, then checks which
 * cells are erased, what share of the picture they make up and what is drawn. The fixture's mask
 * appends each reported share to reports, so tests can count reports as well as read them. Direct
 * strokes show at once, while pointer events are followed by a Frame before their effect is
 * checked.
 */
#include "UiTestFixture.h"
#include "engine/ui/ScratchMask.h"

using namespace engine;

namespace {

// A 40 x 20 picture whose right half is transparent: only its left 20 x 20 pixels are the picture.
std::shared_ptr<Sprite> HalfPicture() {
    auto texture = std::make_shared<Texture>(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            texture->SetPixel(x, y, {200, 100, 50, static_cast<uint8_t>(x < 20 ? 255 : 0)});
    return Sprite::FromTexture(texture, "half");
}

class ScratchMaskTest : public UiTest {
protected:
    // The mask drawn 400 x 200 at the centre: 10 local units per cell, local x from -200 to 200.
    ScratchMask* Mask(ScratchMask::Mode mode) {
        auto* r = Rect(canvasObject, "Mask", {0, 0}, {400, 200});
        auto* m = r->gameObject()->AddComponent<ScratchMask>();
        m->sprite = HalfPicture();
        m->mode = mode;
        m->brushRadius = 25.0f;
        // Appends to a fixture member, not a local, because the callback runs after this helper
        // has returned.
        m->onProgress = [this](float share) { reports.push_back(share); };
        return m;
    }
    std::vector<float> reports;
};

TEST_F(ScratchMaskTest, StrokesEraseOnlyUnderTheBrushAndCountOnlyThePicture) {
    ScratchMask* mask = Mask(ScratchMask::Mode::Erase);
    EXPECT_FLOAT_EQ(mask->erasedShare(), 0.0f);
    EXPECT_TRUE(mask->PaintAt({-100, 0}));
    EXPECT_TRUE(mask->IsErasedAt({-100, 0}));
    EXPECT_FALSE(mask->IsErasedAt({-160, 0}));
    ASSERT_EQ(reports.size(), 1u);
    float dot = reports.back();
    EXPECT_GT(dot, 0.0f);
    // A radius of 25 is 2.5 cells, so the dot covers about 20 of the 400 picture cells, or 5
    // percent.
    EXPECT_LT(dot, 0.1f);
    // The same place again changes nothing and reports nothing.
    EXPECT_FALSE(mask->PaintAt({-100, 0}));
    EXPECT_EQ(reports.size(), 1u);
    // Rubbing the transparent half erases cells but not the share of the picture.
    EXPECT_TRUE(mask->Stroke({50, -100}, {150, 100}));
    EXPECT_FLOAT_EQ(mask->erasedShare(), dot);
    // A wide sweep over the picture erases it all.
    mask->brushRadius = 300.0f;
    // The start point alone reaches everything: the farthest picture corner is about 224 away,
    // under 300.
    mask->Stroke({-200, 0}, {0, 0});
    EXPECT_FLOAT_EQ(mask->erasedShare(), 1.0f);
    EXPECT_EQ(mask->pictureCells(), 400);
}

TEST_F(ScratchMaskTest, RestoreModePaintsBackAndSetAllReportsNothing) {
    ScratchMask* mask = Mask(ScratchMask::Mode::Restore);
    mask->SetAll(true);
    EXPECT_FLOAT_EQ(mask->erasedShare(), 1.0f);
    EXPECT_TRUE(reports.empty()) << "setting the whole mask is not a stroke";
    mask->Stroke({-200, 0}, {-100, 0});
    ASSERT_FALSE(reports.empty());
    EXPECT_LT(reports.back(), 1.0f);
    EXPECT_FALSE(mask->IsErasedAt({-150, 0}));
    mask->SetAll(false);
    EXPECT_FLOAT_EQ(mask->erasedShare(), 0.0f);
    // Still just the stroke's report, so clearing the mask is silent too.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ScratchMaskTest, TheDrawnPictureLosesItsAlphaWhereErased) {
    ScratchMask* mask = Mask(ScratchMask::Mode::Erase);
    mask->PaintAt({-195, 95});  // the top left corner
    Frame();
    const UIDrawCall* call = nullptr;
    for (auto& c : UIBatch::Pending())
        if (c.texture && c.texture != mask->sprite->texture) call = &c;
    ASSERT_NE(call, nullptr) << "the mask draws its own copy of the picture";
    // Row 0 is the top, and (-195, 95) is the centre of cell (0, 0). Pixel (10, 10) lies about 141
    // units away, far outside the brush.
    EXPECT_EQ(call->texture->GetPixel(0, 0).a, 0);
    EXPECT_EQ(call->texture->GetPixel(10, 10).a, 255);
    EXPECT_EQ(call->texture->GetPixel(0, 0).r, 200);
    EXPECT_EQ(mask->sprite->texture->GetPixel(0, 0).a, 255) << "the sprite itself is left alone";
}

TEST_F(ScratchMaskTest, TheHeldPointerPaintsAlongItsPathOnlyWhileTheMaskIsActive) {
    ScratchMask* mask = Mask(ScratchMask::Mode::Erase);
    mask->brushRadius = 5.0f;
    EventSystem::InjectPointerDown(Screen({-190, 0}));
    Frame();
    EventSystem::InjectPointerMove(Screen({-10, 0}));
    Frame();
    // The pointer jumped 180 units between two frames, so the erased middle at -100 shows that the
    // gap is painted as a line.
    for (float x : {-190.0f, -100.0f, -15.0f}) EXPECT_TRUE(mask->IsErasedAt({x, 0})) << x;
    EXPECT_FALSE(mask->IsErasedAt({-100, 50}));
    mask->gameObject()->SetActive(false);
    EventSystem::InjectPointerMove(Screen({-100, 50}));
    Frame();
    // A move made while the mask was inactive must not be caught up on activation.
    mask->gameObject()->SetActive(true);
    EXPECT_FALSE(mask->IsErasedAt({-100, 50}));
    EventSystem::InjectPointerUp(Screen({-100, 50}));
    Frame();
    EventSystem::InjectPointerMove(Screen({-100, -50}));
    Frame();
    EXPECT_FALSE(mask->IsErasedAt({-100, -50})) << "a released pointer paints nothing";
}

TEST_F(ScratchMaskTest, WithoutAPictureNothingIsCountedOrDrawn) {
    ScratchMask* mask = Mask(ScratchMask::Mode::Erase);
    mask->sprite = nullptr;
    EXPECT_FALSE(mask->PaintAt({0, 0}));
    mask->SetAll(true);
    // With no picture cells to count the share stays 0, not the 1 that SetAll(true) gives with a
    // picture.
    EXPECT_FLOAT_EQ(mask->erasedShare(), 0.0f);
    EXPECT_TRUE(mask->Mesh().empty());
}

}  // namespace
