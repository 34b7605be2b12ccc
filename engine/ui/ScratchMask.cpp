/*
 * Rubs a sprite away or paints it back, cell by cell. Update turns a held pointer into segments,
 * Stroke flips the cells under the brush in erased_, WriteCell carries each flip into the alpha of
 * shown_, and PopulateMesh draws that texture. Prepare must succeed before the cell arrays are
 * used, so the painting and drawing methods call it first. erasedCells_ is a running count that
 * has to change together with erased_, or the reported share drifts.
 */
#include "ScratchMask.h"

#include <algorithm>
#include <cmath>

#include "EventSystem.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment of length zero, as PaintAt passes, would divide by zero; t = 0 makes it the
    // distance to a point.
    float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}
}  // namespace

bool ScratchMask::Prepare() {
    if (!sprite || !sprite->PaintedTexture()) return false;
    // The sprite is compared by pointer, so the strokes survive until another sprite is assigned;
    // changing the same sprite's rect does not rebuild the mask.
    if (preparedFor_ == sprite && shown_) return true;
    preparedFor_ = sprite;
    const Texture& source = *sprite->texture;
    int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
    // At least one column and row, so the cell sizes and index limits further down stay valid.
    columns_ = std::max(1, static_cast<int>(sprite->rect.z));
    rows_ = std::max(1, static_cast<int>(sprite->rect.w));
    shown_ = std::make_shared<Texture>(columns_, rows_);
    shown_->name = source.name + " (scratch)";
    shown_->filterLinear = source.filterLinear;
    erased_.assign(static_cast<size_t>(columns_ * rows_), 0);
    baseAlpha_.assign(erased_.size(), 0);
    pictureCells_ = erasedCells_ = 0;
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x) {
            // A sprite rectangle that reaches past the texture repeats the nearest edge pixel.
            int sx = std::clamp(x0 + x, 0, source.width() - 1),
                sy = std::clamp(y0 + y, 0, source.height() - 1);
            Texture::Color32 c = source.GetPixel(sx, sy);
            shown_->SetPixel(x, y, c);
            baseAlpha_[static_cast<size_t>(y * columns_ + x)] = c.a;
            if (c.a > 0) ++pictureCells_;
        }
    shown_->Apply();
    return true;
}

void ScratchMask::WriteCell(int x, int y) {
    size_t i = static_cast<size_t>(y * columns_ + x);
    Texture::Color32 c = shown_->GetPixel(x, y);
    // Starts from the stored sprite alpha, not the current one, which is 0 after erasing;
    // otherwise Restore could not bring back a half-transparent pixel.
    c.a = erased_[i] ? 0 : baseAlpha_[i];
    shown_->SetPixel(x, y, c);
}

void ScratchMask::SetAll(bool erased) {
    if (!Prepare()) return;
    std::fill(erased_.begin(), erased_.end(), erased ? 1 : 0);
    // Set directly, since the fill above also covers transparent cells, which must not be counted.
    erasedCells_ = erased ? pictureCells_ : 0;
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x) WriteCell(x, y);
    shown_->Apply();
}

bool ScratchMask::Stroke(glm::vec2 from, glm::vec2 to) {
    if (!Prepare()) return false;
    RectTransform::Rect r = rectTransform().rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    float radius = std::max(brushRadius, 0.0f);
    glm::vec2 lo = glm::min(from, to) - radius, hi = glm::max(from, to) + radius;
    float cellW = r.width / columns_, cellH = r.height / rows_;
    // Columns grow with x; rows grow downward from the top edge.
    int c0 = std::max(0, static_cast<int>(std::floor((lo.x - r.x) / cellW)));
    int c1 = std::min(columns_ - 1, static_cast<int>(std::floor((hi.x - r.x) / cellW)));
    // The higher y gives the first row. With the top edge at 50 and cells 10 high, a stroke
    // between y 30 and y 10 covers rows 2 to 4.
    int r0 = std::max(0, static_cast<int>(std::floor((r.y + r.height - hi.y) / cellH)));
    int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((r.y + r.height - lo.y) / cellH)));
    uint8_t target = mode == Mode::Erase ? 1 : 0;
    bool changed = false;
    for (int y = r0; y <= r1; ++y)
        for (int x = c0; x <= c1; ++x) {
            glm::vec2 centre{r.x + (x + 0.5f) * cellW, r.y + r.height - (y + 0.5f) * cellH};
            // A cell belongs to the brush when its centre does, so a brush much smaller than a
            // cell can pass without changing one.
            if (DistanceToSegment(centre, from, to) > radius) continue;
            size_t i = static_cast<size_t>(y * columns_ + x);
            // Skipping cells already in the target state keeps overlapping strokes from being
            // counted twice.
            if (erased_[i] == target) continue;
            erased_[i] = target;
            if (baseAlpha_[i] > 0) erasedCells_ += target ? 1 : -1;
            WriteCell(x, y);
            changed = true;
        }
    if (!changed) return false;
    shown_->Apply();
    if (onProgress) onProgress(erasedShare());
    return true;
}

float ScratchMask::erasedShare() const {
    return pictureCells_ > 0 ? static_cast<float>(erasedCells_) / static_cast<float>(pictureCells_) : 0.0f;
}

bool ScratchMask::IsErasedAt(glm::vec2 local) const {
    // Before the mask is built for the current sprite, nothing counts as erased.
    if (!shown_ || preparedFor_ != sprite) return false;
    RectTransform::Rect r = rectTransform().rect();
    if (!r.Contains(local) || r.width <= 0.0f || r.height <= 0.0f) return false;
    // Contains accepts the far edge, where the division gives exactly columns_; with 100 columns
    // that is 100, pulled back to 99.
    int x = std::min(columns_ - 1, static_cast<int>((local.x - r.x) / r.width * columns_));
    int y = std::min(rows_ - 1, static_cast<int>((r.y + r.height - local.y) / r.height * rows_));
    return erased_[static_cast<size_t>(y * columns_ + x)] != 0;
}

void ScratchMask::Update() {
    if (!followPointer || !EventSystem::IsPointerHeld()) {
        holding_ = false;
        return;
    }
    glm::vec2 local;
    // A frame that cannot be mapped keeps the last point, so the hold goes on from there with a
    // straight segment.
    if (!rectTransform().ReferencePointToLocal(EventSystem::PointerPosition(), local)) return;
    Stroke(holding_ ? lastLocal_ : local, local);
    holding_ = true;
    lastLocal_ = local;
}

// Without this, a pointer still held when the object is enabled again would draw a line from the
// old point.
void ScratchMask::OnDisable() {
    holding_ = false;
}

void ScratchMask::PopulateMesh(UIMesh& mesh) {
    if (!Prepare()) return;
    RectTransform::Rect r = rectTransform().rect();
    mesh.AddQuad(shown_, r.min(), r.max(), glm::vec4(0, 0, 1, 1));
}

}  // namespace engine
