#pragma once

// Registers the components of dress-up and home decoration (the dress room, the dress and
// decoration panels and their entries, the decoratable things and the decoration sign).
void RegisterDressDecorateComponents();
