#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Automated playtests: a bot plays every level of a puzzle game a number of times and reports, per
// level, the win rate, the share of each star count and the shots used, so that a level set can be
// seen to rise in difficulty. The bot sees a game only through PuzzleBoard.

// One play of one level, as a bot sees it: aims to choose from, a shot, and the outcome.
class PuzzleBoard {
public:
    virtual ~PuzzleBoard() = default;
    virtual std::unique_ptr<PuzzleBoard> Clone() const = 0;
    virtual int AimCount() const = 0;
    virtual void Shoot(int aim) = 0;
    virtual bool Over() const = 0;
    virtual bool Won() const = 0;
    virtual int ShotsUsed() const = 0;
    virtual int Stars() const = 0;  // 0 to 3, once over
    // How good the position is for the player: goals first, then the score.
    virtual double Value() const = 0;
};

struct PlaytestOptions {
    std::string game;  // "bubble"
    int firstLevel = 1;
    int lastLevel = 0;  // 0: the last level there is
    int seeds = 5;      // plays per level
};

bool ParsePlaytestArgs(const std::vector<std::string>& args, PlaytestOptions& out, std::string& error);

struct LevelPlaytest {
    int level = 0;
    int plays = 0;
    int wins = 0;
    int stars[4] = {0, 0, 0, 0};  // plays ending with 0, 1, 2 and 3 stars
    double meanShots = 0;         // over every play
};

// The bubble shooter's board for level `level`, played with random seed `seed`; nothing when the
// level cannot be read.
std::unique_ptr<PuzzleBoard> MakeBubbleBoard(int level, unsigned seed);
int CountBubbleLevels();

// Plays a board to its end: each shot the aim whose outcome is worth the most (ties by the seed).
void PlayGreedily(PuzzleBoard& board, unsigned seed);

std::vector<LevelPlaytest> RunPlaytest(const PlaytestOptions& options);
void PrintPlaytest(const std::vector<LevelPlaytest>& levels, std::ostream& out);

int RunPlaytestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
