#pragma once
#include <array>
#include <string>

// The bubble shooter's vocabulary: the kinds of bubbles, covers, boosters and the fixed rules.
namespace OrbVolley {

enum class ColorBubbleType { Black, Blue, Brown, Green, Orange, Pink, Purple, Red, White, Yellow };
constexpr int kNumColors = 10;
enum class CoverType { None, Ice, Cloud };
enum class RandomBubbleType {
    Random1,
    Random2,
    Random3,
    Random4,
    Random5,
    Random6,
    Random7,
    Random8,
    Random9,
    Random10
};
enum class BlockerBubbleType { Stone, IronBubble, VoidBubble, StickyBubble };
enum class BoosterBubbleType { Bomb, HorizontalBomb, ColorBomb };
enum class CollectableBubbleType { Fish };
enum class PurchasableBoosterBubbleType { SuperAim, RainbowBubble, HorizontalBomb, CircleBomb };
constexpr int kNumPurchasableBoosters = 4;

// What a slot (or a bubble in hand) holds. `Special` is the energy bubble of the orb, `Purchasable`
// a hand booster.
enum class BubbleKind { None, Color, Blocker, Booster, Collectable, Special, Purchasable };

// Colour names as the level documents write them ("Red").
const std::string& ColorName(ColorBubbleType type);
// -1 for a name that is not a colour.
int ColorFromName(const std::string& name);

namespace GameplayConstants {
constexpr int NumBubblesNeededForMatch = 3;
constexpr float BubbleHitStrength = 0.05f;
constexpr float TileWidthMultiplier = 0.91f;
constexpr float TileHeightMultiplier = 0.85f;
constexpr float FloatingIslandsRemovalDelay = 0.04f;
constexpr float FallingMinXForce = 1.0f, FallingMaxXForce = 1.5f;
constexpr float FallingMinYForce = 2.0f, FallingMaxYForce = 2.5f;
constexpr float FallingGravityMultiplier = 4.0f;
constexpr float FallingFadeOutDelay = 0.4f, FallingFadeOutDuration = 0.25f;
constexpr float NewBubbleSpawningDelay = 0.2f;
constexpr float VoidChainSpeed = 1.0f;
constexpr float VoidChainFinishDelay = 0.5f;
constexpr float BubbleBlinkRate = 5.0f;
constexpr float LevelScrollSpeed = 0.1f;
constexpr float TopPivotHeight = 0.7f, BottomPivotHeight = 0.6f;
constexpr float WinPopupDelay = 0.5f, LosePopupDelay = 0.5f, OutOfBubblesPopupDelay = 0.5f;
constexpr float EndOfGameBubbleSequenceStartingDelay = 1.0f, EndOfGameBubbleSequenceSpeed = 0.75f;
// Timings of one landing.
constexpr float LandingMoveTime = 0.05f;
constexpr float ShakeTime = 0.35f;  // out in 0.15 s, back in 0.2 s
constexpr float ExplosionInterval = 0.1f;
constexpr float ExplosionDestroyDelay = 0.03f;
constexpr float ScrollWait = 0.5f;
constexpr int MaxExplosionRings = 20;
// The bubbles in hand: a spawn, a swap and the energy bubble each move along a curve in this time.
constexpr float HandMoveTime = 0.2f;
// A cover that goes shows its pieces this long after it began to break.
constexpr float CoverBreakTime = 0.1f;
}  // namespace GameplayConstants

}  // namespace OrbVolley
