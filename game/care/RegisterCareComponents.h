#pragma once

// Registers the components of the care activities (the chooser's entries, the close-up and insect
// catching, the bath) by name, so that the documents can name them.
void RegisterCareComponents();
