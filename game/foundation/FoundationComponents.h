#pragma once

// Makes the foundation's scene components known to scene documents by their names
// (JustForPlaySounds, EffectManager, EffectMgr).
void RegisterFoundationComponents();
