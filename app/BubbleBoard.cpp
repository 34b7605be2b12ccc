// The bubble shooter seen as a PuzzleBoard: the board logic of the game (OrbVolley::GameLogic), set
// up as the game screen sets it up, with the bubble in hand drawn as the game draws it.
#include <algorithm>
#include <cmath>
#include <random>

#include "Playtest.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/tinygames/bubble/GameConfiguration.h"
#include "game/tinygames/bubble/GameLogic.h"

using namespace OrbVolley;

namespace {

constexpr int kAims = 61;  // from 8 to 172 degrees
constexpr float kScreenHeight = engine::Input::kScreenHeight;
constexpr float kCentreX = engine::Input::kScreenWidth * 0.5f;
// Where the bubble in hand stands (the game's hand pivot).
constexpr glm::vec2 kShooter{kCentreX, 80.0f};

// The board logic draws from the process random source; each board has a source of its own, put in
// place while the board works, so boards (and their copies) never draw from each other's.
class OwnRandom {
public:
    explicit OwnRandom(std::mt19937& mine) : mine_(mine) { std::swap(engine::Random::Engine(), mine_); }
    ~OwnRandom() { std::swap(engine::Random::Engine(), mine_); }

private:
    std::mt19937& mine_;
};

class BubbleBoard : public PuzzleBoard {
public:
    BubbleBoard(const LevelInfo& info, unsigned seed) : random_(seed) {
        OwnRandom own(random_);
        std::vector<ColorBubbleType> colors = info.AvailableColors;
        std::shuffle(colors.begin(), colors.end(), engine::Random::Engine());
        LayoutInfo layout;
        layout.centreX = kCentreX;
        layout.bottomPivotY = kScreenHeight * GameplayConstants::BottomPivotHeight;
        logic_.DefaultBubbleScore = GameConfiguration::Get().DefaultBubbleScore;
        logic_.topPivotY = kScreenHeight * GameplayConstants::TopPivotHeight;
        logic_.screenTop = kScreenHeight;
        logic_.Build(info, colors, layout);
        logic_.StartGame();
        left_ = info.NumBubbles;
        hand_ = NextBubble();
    }

    std::unique_ptr<PuzzleBoard> Clone() const override { return std::make_unique<BubbleBoard>(*this); }
    int AimCount() const override { return kAims; }

    void Shoot(int aim) override {
        if (Over()) return;
        OwnRandom own(random_);
        float degrees = 8.0f + 164.0f * static_cast<float>(aim) / (kAims - 1);
        glm::vec2 dir(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        Flight flight = logic_.TraceShot(kShooter, dir, logic_.LeftWall(), logic_.RightWall());
        --left_;
        ++used_;
        logic_.Land(hand_, flight, left_);
        if (logic_.GameWon) {
            // The bonus sequence: every bubble still in hand scores.
            for (int i = 0; i < left_; ++i) logic_.ScoreBonusBubble();
            left_ = 0;
        }
        if (!Over()) hand_ = NextBubble();
    }

    bool Over() const override { return logic_.GameWon || logic_.GameLost || left_ <= 0; }
    bool Won() const override { return logic_.GameWon; }
    int ShotsUsed() const override { return used_; }
    int Stars() const override { return Won() ? logic_.info.StarsFor(logic_.state.Score) : 0; }

    double Value() const override {
        if (logic_.GameWon) return 1e9 + logic_.state.Score;
        if (logic_.GameLost) return -1e9;
        double goals = 0;
        for (const LevelGoal& g : logic_.info.Goals)
            goals += g.Amount > 0 ? static_cast<double>(g.Progress(logic_.state)) / g.Amount : 1.0;
        return goals * 1e6 + logic_.state.Score;
    }

private:
    Bubble NextBubble() {
        return logic_.MakeBubble(BubbleKind::Color, static_cast<int>(logic_.DrawShootingColor()));
    }

    std::mt19937 random_;
    GameLogic logic_;
    Bubble hand_;
    int left_ = 0;
    int used_ = 0;
};

}  // namespace

std::unique_ptr<PuzzleBoard> MakeBubbleBoard(int level, unsigned seed) {
    auto info = LoadLevel(level);
    if (!info) return nullptr;
    return std::make_unique<BubbleBoard>(*info, seed);
}

int CountBubbleLevels() {
    return CountLevels();
}
