#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldContext;
}
class DragEquipment;

// The seven instruments of the medical check, used one after the other in a fixed order: three
// examinations (children 0, 1's first child the tissue, and 2), each revealing one ailment on the
// cure panel, then four treatments (children 4 to 7), the last three curing the ailments 1, 2, 3.
// Child 3 is the tray they lie on. Between two uses the next one waits for the delay of the table;
// after the seventh the finish effect plays and the success panel opens 2.7 s later.
//
// Every pending step and the closing sequence belong to this root: Restart (each entry) and Cancel
// (leaving) end them, so nothing of an earlier play reaches the next one.
class EquipmentsAll : public engine::Component {
public:
    static constexpr int kInstruments = 7;
    static constexpr float kDelays[kInstruments] = {2.5f, 2.0f, 4.0f, 1.0f, 2.0f, 2.0f, 2.0f};
    static constexpr float kClosingSeconds = 2.7f;

    std::vector<DragEquipment*> FristChooseEquipments;
    std::vector<DragEquipment*> SecondChooseEquipments;
    DragEquipment* CurChooseDragEquipment = nullptr;
    bool Isfrist = true;

    int remaining() const {
        return static_cast<int>(FristChooseEquipments.size() + SecondChooseEquipments.size());
    }
    // The wait after a use, by the number of instruments used before it; 0 out of the table.
    static float DelayFor(int used);

    void Restart();
    void ReStartIll();
    void FreshChooseEquipment();
    void RemoveEquipmentContol();
    // Ends the pending step and the closing sequence.
    void Cancel();
    // The use of `equipment` dropped on the cat: after its delay the check moves on.
    void StartDelayTimesDoNext(DragEquipment* equipment, float delay);
    bool finishing() const { return finishing_; }

    void OnEnable() override;

private:
    DragEquipment* Instrument(int child, bool firstChild = false) const;
    engine::Routine DelayTimesDoNext(DragEquipment* equipment, float delay);
    engine::Routine DelayEquipmentCanMove();
    bool finishing_ = false;
};
