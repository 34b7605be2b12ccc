#pragma once
#include <functional>
#include <vector>

#include "BathTool.h"

class Drips;

// The rag of step 4: dragged over the cat it wipes every drop it touches (a drop counts once: it is
// switched off as it is wiped).
class RagItem : public BathTool {
public:
    std::vector<Drips*> drops;
    std::function<void()> wipeAct;

    void InitItem(std::vector<Drips*> drips, std::function<void()> act);
    void Update() override;

protected:
    void OnBegin() override;
    void OnEnd() override;
};
