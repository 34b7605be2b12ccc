#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// A picture with a writable alpha mask over it, like a scratch card: a round brush rubs the picture
// away (Erase mode) or paints it back (Restore mode). One mask cell covers one pixel of the sprite.
//
// Only the picture's own visible pixels (alpha above zero in the sprite) count: erasedShare() is the
// share of them that is erased, 0 when the whole picture shows and 1 when it is all gone.
//
//   Stroke(from, to)  paints the brush along a segment in local units (relative to the pivot, as the
//                     rectangle); onProgress(erasedShare()) follows each stroke that changed a cell.
//   SetAll(erased)    erases or shows the whole picture at once. It is not a stroke: it reports
//                     nothing, so a listener that finishes a task on onProgress never hears it.
//   followPointer     while the object is active and the pointer is held, the brush follows it
//                     (wherever the press began: a dragged tool over the picture paints it); the
//                     first frame of a hold paints a dot, later frames the segment moved along.
//
// The mask draws the sprite through its own copy of the pixels (alpha times mask); it never changes
// the sprite's texture. Without a sprite it draws and counts nothing.
class ScratchMask : public Graphic {
public:
    enum class Mode { Erase, Restore };

    std::shared_ptr<Sprite> sprite;
    Mode mode = Mode::Erase;
    float brushRadius = 30.0f;  // local units
    bool followPointer = true;
    std::function<void(float erasedShare)> onProgress;

    ScratchMask() { raycastTarget = false; }

    void SetAll(bool erased);
    // True when some cell changed.
    bool Stroke(glm::vec2 from, glm::vec2 to);
    bool PaintAt(glm::vec2 local) { return Stroke(local, local); }
    float erasedShare() const;
    // Whether the picture is erased at a local point (false outside the picture).
    bool IsErasedAt(glm::vec2 local) const;
    // The mask's cells (columns x rows) and how many of them belong to the picture.
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int pictureCells() const { return pictureCells_; }

    void Update() override;
    void OnDisable() override;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    // Builds the mask (all shown) for the current sprite when the sprite changed.
    bool Prepare();
    void WriteCell(int x, int y);
    std::shared_ptr<Sprite> preparedFor_;
    std::shared_ptr<Texture> shown_;  // the picture as drawn
    std::vector<uint8_t> erased_;     // 1 = erased, per cell
    std::vector<uint8_t> baseAlpha_;  // the sprite's alpha, per cell
    int columns_ = 0, rows_ = 0;
    int pictureCells_ = 0, erasedCells_ = 0;
    bool holding_ = false;
    glm::vec2 lastLocal_{0.0f};
};

}  // namespace engine
