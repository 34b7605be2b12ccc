#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// The drawn pictures of the medical check, reached through CareIcons by name: the chooser's
// "Care_Medical", the heartbeat popup ("Medical_HeartCard", "Medical_HeartLine"), and per cat look
// (0 to 5) the three ailments and their cures: "Medical_Ill_<ailment>_<look>",
// "Medical_Cured_<ailment>_<look>" (ailment 1 fever, 2 runny nose, 3 weak heart). Each picture is
// the cat's head in that look's fur colour with the ailment on it; nullptr for any other name.
std::shared_ptr<engine::Sprite> DrawMedicalIcon(const std::string& name);
const std::vector<std::string>& MedicalIconNames();
// The cat whose head picture gives look `look` (the reverse of the cure panel's table).
int MedicalLookCat(int look);
