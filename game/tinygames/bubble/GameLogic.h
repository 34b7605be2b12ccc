#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "GameState.h"
#include "Level.h"
#include "LevelInfo.h"
#include "LevelUtils.h"

namespace OrbVolley {

// One thing that happens on the board, `time` seconds after the landing began. The game screen plays
// them in order; the board itself has already moved on to its final state.
struct BoardEvent {
    enum class Type {
        Placed,           // the shot bubble snaps into its slot (moves there in 0.05 s)
        RowAdded,         // a row was added under the last one
        Landed,           // resolution starts ("Bubble")
        Exploding,        // its picture plays "Explode"
        Destroyed,        // removed (with its explosion effect); `kind` / `type` say what it was
        Fell,             // left its slot falling
        IceBroken,        // lost its ice and stays
        CloudRemoved,     // lost its cloud
        VoidTurned,       // the void bubble `id` became colour bubble `newId` of colour `type`
        LeafReleased,     // the leaf over top column `column`
        OrbStep,          // one removal set: the energy orb fills a step
        SpecialResolved,  // the energy bubble or hand booster has done its work
        Scrolled,         // the board's scroll offset goes to `offset` in 0.1 s
        Won,
        Lost,
        InputUnlocked,
    };
    Type type = Type::Placed;
    float time = 0.0f;
    int id = 0;
    int newId = 0;
    int row = 0, column = 0;
    BubbleKind kind = BubbleKind::None;
    int type2 = 0;  // the bubble's type (colour for VoidTurned)
    int score = 0;  // the score after the event
    float offset = 0.0f;
};

// Where a shot flies: its path (start, wall bounces, end) and what stopped it.
struct Flight {
    std::vector<glm::vec2> path;
    bool hitTop = false;
    bool touchedBubble = false;
    Slot touched;
    glm::vec2 end() const { return path.empty() ? glm::vec2(0.0f) : path.back(); }
};

// The board and its rules: building a level, the flight of a shot, landing, matching, chains,
// covers, blockers, boosters, falling islands, the score, the goals, the end test and the scroll of
// tall levels. Everything a landing sets off is worked out at once (the board goes to its final
// state) and returned as timed events for the pictures, with the moment input unlocks.
class GameLogic {
public:
    LevelInfo info;
    Level level;
    LayoutInfo layout;
    GameState state;
    bool GameStarted = false, GameWon = false, GameLost = false;
    std::vector<ColorBubbleType> randomColors;    // the shuffled colour list of this play
    std::vector<ColorBubbleType> shootingColors;  // what bubbles in hand are drawn from
    std::vector<char> leaves;                     // per top-row column: a leaf hangs there
    int DefaultBubbleScore = 10;
    float screenTop = 750.0f;    // bubbles above this are not on screen (colour bomb)
    float topPivotY = 525.0f;    // the height at 0.7 of the screen
    float touchDistance = 0.0f;  // a flying bubble touches a placed one this close (0: 0.8 tile)
    bool scrollingOn = true;
    int ground = -1;
    Bubble lastShotBubble;
    int nextId = 1;

    // Builds the board of a level: every tile in its slot, leaves when it has a leaves goal, the
    // shooting colours from the board. `colors` is the shuffled colour list for random tiles (empty:
    // the level's colours in order).
    void Build(const LevelInfo& level, std::vector<ColorBubbleType> colors, const LayoutInfo& layout);
    void StartGame() { GameStarted = true; }
    void EndGame() { GameStarted = false; }
    void ContinueGame() {
        GameLost = false;
        GameWon = false;
        GameStarted = true;
    }

    Bubble MakeBubble(BubbleKind kind, int type, CoverType cover = CoverType::None);
    // A colour drawn uniformly from the shooting colours (the level's colours when none is left).
    ColorBubbleType DrawShootingColor() const;
    void UpdateAvailableColors();
    void ResetAvailableShootingBubbles();

    glm::vec2 PositionOf(int row, int column) const {
        return LevelUtils::CalculatePosition(layout, row, column);
    }
    float TopLineY() const;
    // The walls a flying bubble bounces off: the board's own sides.
    float LeftWall() const { return layout.centreX - layout.totalWidth() * 0.5f; }
    float RightWall() const { return layout.centreX + layout.totalWidth() * 0.5f; }
    // The flight of a bubble shot from `from` along `dir` between two walls.
    Flight TraceShot(glm::vec2 from, glm::vec2 dir, float leftWall, float rightWall) const;
    // Lands `shot` where `flight` ended and resolves everything it sets off. `bubblesLeft` is the
    // count in hand after this shot (for the end test).
    std::vector<BoardEvent> Land(const Bubble& shot, const Flight& flight, int bubblesLeft);
    // The end test on its own (a shot that changed nothing, the bonus sequence).
    std::vector<BoardEvent> CheckGoalsNow(int bubblesLeft);
    // One bubble in hand destroyed by the bonus sequence: it scores like any bubble.
    void ScoreBonusBubble() { state.Score += DefaultBubbleScore; }

    bool AllGoalsComplete() const;
    // Every bubble stands in a valid slot and hangs from row 0 (or is held by a sticky bubble).
    bool BoardAtRest() const;
    int CountOnBoard(BubbleKind kind, int type = -1) const;

private:
    struct Pending {
        float time;
        int seq;
        std::function<void()> act;
    };
    struct Member {
        Slot slot;
        int id;
    };
    void At(float time, std::function<void()> act);
    void Run();
    void Emit(BoardEvent e);
    const Bubble* Find(const Member& m) const;
    Bubble* Find(const Member& m);
    std::vector<Member> Members(const std::vector<Slot>& slots) const;
    bool InCurrent(int id) const;

    void HandleMatches(Bubble shot, Slot touched, glm::vec2 at, bool hitTop);
    void Resolve(Member shot, Slot touched, bool hitTop);
    void DestroyTiles(const std::vector<Member>& tiles, bool fall, bool transformVoids);
    void DestroyBubble(Member m, bool transformVoids);
    void DestroyBubbleFalling(Member m);
    void RemoveBubble(Member m, BoardEvent::Type how);
    void EndExplosionSequence();
    void RemoveFloatingIslands();
    void ChainVoids();
    void CheckGoals();
    void RestartScroll() { lastScrollRestart_ = std::max(lastScrollRestart_, now_); }
    void FinishScroll();
    std::vector<Slot> ResolveBooster(const Bubble& booster, const Bubble& shot) const;
    std::vector<Slot> ResolvePurchasable(const Bubble& shot, Slot touched) const;

    std::vector<Pending> queue_;
    int seq_ = 0;
    float now_ = 0.0f;
    float lastScrollRestart_ = 0.0f;
    float chainEnd_ = 0.0f;
    std::vector<BoardEvent>* out_ = nullptr;
    std::vector<int> currentExplodingBubbles_;
    std::vector<Member> newBubbles_;
    bool shouldChainVoids_ = false;
    bool isChainingVoids_ = false;
    int voidCounter_ = 0;
    int bubblesLeft_ = 0;
};

}  // namespace OrbVolley
