#pragma once

// The sound names the cat plays by itself (clip names under "Sounds/", the SoundName members of the
// same text).
namespace CatSounds {
inline constexpr const char* kRun = "跑步";                  // SoundName 18
inline constexpr const char* kBathJumpIn = "洗澡跳入";       // SoundName 9
inline constexpr const char* kBathJumpOut = "洗澡跳出";      // SoundName 10
inline constexpr const char* kBathBubbles = "洗澡泡泡出来时";  // SoundName 11
inline constexpr const char* kBathing = "洗澡";              // SoundName 19
inline constexpr const char* kCarried = "点击猫拖动时随机";  // SoundName 4, followed by a variant digit
}  // namespace CatSounds
