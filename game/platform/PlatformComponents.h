#pragma once

// Makes the platform bridge's components known to scene documents by their names.
void RegisterPlatformComponents();
