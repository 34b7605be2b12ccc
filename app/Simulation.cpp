#include "Simulation.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>

#include "EconomyChart.h"
#include "EngineWiring.h"
#include "GameComponents.h"
#include "WholeNumber.h"
#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "game/cats/CatController.h"
#include "game/cats/GameManager.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/GiftBox.h"
#include "game/home/RubbishManager.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIManager.h"

using namespace engine;
namespace fs = std::filesystem;

bool ParseSimulateArgs(const std::vector<std::string>& args, SimulateOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            error = a.rfind("--", 0) == 0 ? a + " needs a value" : "simulate: unknown word \"" + a + "\"";
            return false;
        }
        const std::string& v = args[++i];
        auto number = [&](auto& n, long lowest, long highest) {
            long value = 0;
            if (!ParseWholeNumber(v, value) || value < lowest || value > highest) {
                error = a + " takes a whole number from " + std::to_string(lowest) + " to " +
                        std::to_string(highest) + ", not \"" + v + "\"";
                return false;
            }
            n = static_cast<std::remove_reference_t<decltype(n)>>(value);
            return true;
        };
        if (a == "--days") {
            if (!number(out.days, 1, 3650)) return false;
        } else if (a == "--seed") {
            if (!number(out.seed, 0, 4294967295L)) return false;
        } else if (a == "--player") {
            if (v != "idle" && v != "casual" && v != "diligent") {
                error = "--player takes idle, casual or diligent, not \"" + v + "\"";
                return false;
            }
            out.player = v;
        } else if (a == "--csv" || a == "--plot") {
            if (v.empty()) {
                error = a + " needs a file name";
                return false;
            }
            (a == "--csv" ? out.csv : out.plot) = v;
        } else {
            error = "simulate: unknown option \"" + a + "\"";
            return false;
        }
    }
    return true;
}

namespace {

// How a kind of player plays: when the sessions start, how long they last and what is done in them.
struct PlayerModel {
    std::vector<float> sessionHours;  // local start times of the day's sessions
    float sessionMinutes = 5;
    float actEvery = 8;  // seconds between actions
    int gamesPerDay = 0;
    int carePerDay = 0;  // insect catching from the care chooser
    bool buysCats = false;
    bool clearsRubbish = false;
};

PlayerModel ModelOf(const std::string& player) {
    if (player == "idle") return {{20.0f}, 3, 20, 0, 0, false, false};
    if (player == "diligent") return {{7.5f, 10.0f, 12.5f, 15.0f, 18.0f, 21.0f}, 12, 3, 3, 3, true, true};
    return {{8.0f, 12.5f, 20.0f}, 6, 6, 1, 1, true, true};
}

// The simulated days: sessions of the real house, the model player acting in them, counted per day.
class Simulation {
public:
    Simulation(const SimulateOptions& options)
        : options_(options), model_(ModelOf(options.player)), random_(options.seed) {}

    void Session(DayReport& day, const DateTime& start) {
        WallClock::SetInjected(start);
        PlayerDataManager::Reset();  // a new start of the game reads the record afresh
        PlayerDataManager::playerData();
        SceneManager::LoadScene("Home");
        Step(1 / 60.0f, day);
        house_ = GameManager::getInstance();
        if (!house_) {
            FrameLoop::Reset();
            return;
        }
        StartCounting();
        ++day.sessions;
        const float length = model_.sessionMinutes * 60 * (0.75f + 0.5f * Uniform());
        // The games of the day wait for the last session; the cats come first. The care activities go
        // one to a session, in the last sessions of the day: each rests a quarter of an hour once won.
        const int sessionsLeft = static_cast<int>(model_.sessionHours.size()) - day.sessions;
        int gamesLeft = sessionsLeft == 0 ? model_.gamesPerDay : 0;
        int careLeft = sessionsLeft < model_.carePerDay ? 1 : 0;
        float nextAct = 2;
        while (Time::time() - sessionStart_ < length) {
            if (Time::time() - sessionStart_ >= nextAct) {
                if (Time::time() - sessionStart_ > length / 2 && gamesLeft > 0 && PlayArcadeGame(day))
                    --gamesLeft;
                else if (Time::time() - sessionStart_ > length / 2 && careLeft > 0 && CatchInsects(day))
                    --careLeft;
                else
                    Act(day);
                nextAct = Time::time() - sessionStart_ + model_.actEvery * (0.5f + Uniform());
            }
            Step(1.0f, day);
        }
        FrameLoop::NotifyQuit();  // the house writes its offline time and saves
        FrameLoop::Reset();
        house_ = nullptr;
    }

    std::vector<DayReport> Run() {
        std::vector<DayReport> days;
        DateTime midnight = *DateTime::Parse("2027-01-04 00:00:00");
        for (int d = 1; d <= options_.days; ++d) {
            DayReport day;
            day.day = d;
            for (auto& s : kCoinSources) day.earned[s] = 0;
            for (auto& s : kCoinSinks) day.spent[s] = 0;
            for (float hour : model_.sessionHours) {
                float jitter = (Uniform() - 0.5f) * 0.75f;  // within three quarters of an hour
                Session(day, midnight.AddSeconds(static_cast<int64_t>((hour + jitter) * 3600)));
            }
            const PlayerData& record = PlayerDataManager::playerData();
            day.coinsAtEnd = record.coin;
            for (auto& [id, cat] : record.catData) day.catsOwned += cat.unlock ? 1 : 0;
            days.push_back(day);
            midnight = midnight.AddSeconds(24 * 3600);
            if (options_.progress) Progress(d, options_.days);
        }
        if (options_.progress) std::cerr << "\n";
        return days;
    }

private:
    float Uniform() { return std::uniform_real_distribution<float>(0, 1)(random_); }

    void StartCounting() {
        sessionStart_ = Time::time();
        lastCoin_ = UIManager::getInstance() ? UIManager::getInstance()->Coin()
                                             : PlayerDataManager::playerData().coin;
        needs_.clear();
        rubbish_ = 0;  // what the absence left counts as made today
        boxes_ = house_ ? house_->giftBoxs.size() : 0;
        source_ = "house";
    }

    // One frame, then what it changed.
    void Step(float dt, DayReport& day) {
        FrameLoop::Step(dt);
        if (!house_) return;
        long coin = UIManager::getInstance() ? UIManager::getInstance()->Coin() : lastCoin_;
        if (coin > lastCoin_) day.earned[source_] += coin - lastCoin_;
        if (coin < lastCoin_) day.spent[source_ == "cats" ? "cats" : "other"] += lastCoin_ - coin;
        lastCoin_ = coin;
        ReadNeeds(day);
        size_t rubbish = RubbishManager::getInstance() ? RubbishManager::getInstance()->Pieces().size() : 0;
        if (rubbish > rubbish_) day.rubbishMade += static_cast<int>(rubbish - rubbish_);
        if (rubbish < rubbish_) day.rubbishCleared += static_cast<int>(rubbish_ - rubbish);
        rubbish_ = rubbish;
        size_t boxes = CountBoxes();
        if (boxes < boxes_) day.giftBoxesOpened += static_cast<int>(boxes_ - boxes);
        boxes_ = boxes;
    }

    size_t CountBoxes() const {
        size_t n = 0;
        for (auto& box : house_->giftBoxs)
            if (box && !box->opened) ++n;
        return n;
    }

    // A need shown is a cat going from no need to one; a need met, the way back.
    void ReadNeeds(DayReport& day) {
        for (auto& [id, cat] : house_->cats) {
            if (!cat) continue;
            CatEagerState now = cat->eagerState;
            // A cat first seen (at the start of a session, or new) had no need before.
            auto it = needs_.find(id);
            CatEagerState before = it == needs_.end() ? CatEagerState::NoEager : it->second;
            if (before == CatEagerState::NoEager && now != CatEagerState::NoEager) ++day.needsShown;
            if (before != CatEagerState::NoEager && now == CatEagerState::NoEager) ++day.needsMet;
            needs_[id] = now;
        }
    }

    bool Tap(const std::string& path, DayReport& day) { return TapAt(LocateOnScreen(path), day); }

    bool TapAt(std::optional<glm::vec2> at, DayReport& day) {
        if (!at || at->x < 0 || at->y < 0 || at->x > 1334 || at->y > 750) return false;
        Input::InjectPress(*at);
        Step(1 / 30.0f, day);
        Input::InjectRelease(*at);
        Step(1 / 30.0f, day);
        return true;
    }

    // Taps until a few frames after the tap, with coins counted to `source`.
    bool TapFor(const std::string& path, const std::string& source, DayReport& day) {
        source_ = source;
        bool tapped = Tap(path, day);
        for (int i = 0; tapped && i < 30; ++i) Step(1 / 30.0f, day);
        source_ = "house";
        return tapped;
    }

    void Act(DayReport& day) {
        // What is in front of the player first: a panel that asks for a tap.
        if (GameObject::Find("DailyRewardPanel")) {
            for (int k = 1; k <= 7; ++k)
                TapFor("DailyItem[" + std::to_string(k) + "]/ClickBtn", "daily", day);
            TapFor("DailyRewardPanel/CloseBtn", "daily", day);
            return;
        }
        // Any other panel left open (a stroke of a cat seen behind a button opens that button's panel)
        // is closed by its own close button.
        if (UIBase* top = UIManager::getInstance() ? UIManager::getInstance()->TopPanel() : nullptr) {
            Button* close = top->CloseButton();
            if (close && close->gameObject()->activeInHierarchy() &&
                TapAt(LocateOnScreen(*close->gameObject()), day))
                return;
        }
        for (auto& [id, cat] : house_->cats)
            if (Tap("Cat[ID:" + std::to_string(id) + "]/HatchSleepPanel/LevelUpObj", day)) return;
        if (Tap("GiftBox_Normal", day)) return;
        if (model_.clearsRubbish && RubbishManager::getInstance() &&
            !RubbishManager::getInstance()->Pieces().empty() && Tap("RubbishParent/*", day))
            return;
        if (model_.buysCats && BuyCat(day)) return;
        // A cat with a need is sent to it by its bubble.
        for (auto& [id, cat] : house_->cats)
            if (cat && cat->eagerState != CatEagerState::NoEager &&
                Tap("CatGenerateNode/Cat[ID:" + std::to_string(id) + "]/EagerCanvas/Bubble", day))
                return;
        // Otherwise a cat is stroked.
        if (!house_->cats.empty()) {
            size_t pick = random_() % house_->cats.size();
            Tap("CatGenerateNode/Cat[ID:" + std::to_string(house_->cats.at(pick).first) + "]", day);
        }
    }

    // The cheapest cat on sale that is not owned yet, when the balance pays for it.
    bool BuyCat(DayReport& day) {
        if (!house_->catBaseInfo || !UIManager::getInstance()) return false;
        const PlayerData& record = PlayerDataManager::playerData();
        const CatBaseInfoExcelItem* best = nullptr;
        for (const auto& row : house_->catBaseInfo->items) {
            auto owned = record.catData.find(row.Id);
            if (!row.InSale || (owned != record.catData.end() && owned->second.unlock)) continue;
            if (!best || row.Cost < best->Cost) best = &row;
        }
        if (!best || best->Cost > UIManager::getInstance()->Coin()) return false;
        if (!Tap("NormalPanel/BuyCatBtn", day)) return false;
        for (int i = 0; i < 20; ++i) Step(1 / 30.0f, day);
        TapFor("BuyCatItem[" + std::to_string(best->Id) + "]/BuyBtn", "cats", day);
        Tap("BuyCatPanel/CloseBtn", day);
        return true;
    }

    // Jump-jump from the hub: presses of random length until the game ends, then home.
    bool PlayArcadeGame(DayReport& day) {
        if (!Tap("NormalPanel/PlayTinyGameBtn", day)) return false;
        for (int i = 0; i < 30; ++i) Step(1 / 30.0f, day);
        if (!Tap("UITinyGamePanel/scrollView/Tab0", day)) {
            Tap("UITinyGamePanel/closeBtn", day);
            return false;
        }
        source_ = "games";
        for (int i = 0; i < 75; ++i) Step(1 / 30.0f, day);
        bool played = false;
        for (int jump = 0; jump < 40; ++jump) {
            if (Tap("TinyGameReviveUI/closeBtn", day)) {
                for (int i = 0; i < 45; ++i) Step(1 / 30.0f, day);
            }
            if (GameObject::Find("TinyGameEndUI/homeBtn")) {
                played = true;
                break;
            }
            glm::vec2 centre(667, 375);
            Input::InjectPress(centre);
            // A casual player tires after a while: the last presses are far too long and miss.
            int hold = jump < 30 ? 10 + static_cast<int>(random_() % 18) : 75;
            for (int i = 0; i < hold; ++i) Step(1 / 30.0f, day);
            Input::InjectRelease(centre);
            for (int i = 0; i < 60; ++i) Step(1 / 30.0f, day);
        }
        if (played) {
            ++day.gamesPlayed;
            Tap("TinyGameEndUI/homeBtn", day);
            for (int i = 0; i < 90; ++i) Step(1 / 30.0f, day);
        }
        source_ = "house";
        return played;
    }

    // Presses `from`, carries it onto `to` (followed as it moves) and lets go, as a finger would.
    bool Drag(const std::string& from, const std::string& to, DayReport& day) {
        auto start = LocateOnScreen(from);
        auto end = LocateOnScreen(to);
        if (!start || !end) return false;
        Input::InjectPress(*start);
        for (int i = 0; i < 9; ++i) Step(1 / 30.0f, day);
        for (int i = 1; i <= 15; ++i) {
            if (auto moved = LocateOnScreen(to)) end = moved;
            Input::InjectMove(*start + (*end - *start) * (i / 15.0f));
            Step(1 / 30.0f, day);
        }
        for (int i = 0; i < 9; ++i) Step(1 / 30.0f, day);
        Input::InjectRelease(*end);
        Step(1 / 30.0f, day);
        return true;
    }

    // The insect close-up from the care chooser: each insect found with the magnifier, picked with
    // the tweezers and put in the bottle; then home. False when the chooser does not offer it.
    bool CatchInsects(DayReport& day) {
        if (!Tap("HomeInterface/UIRoot/NormalPanel/MiniGameBtn", day)) return false;
        for (int i = 0; i < 30; ++i) Step(1 / 30.0f, day);
        source_ = "care";
        bool played = false;
        if (Tap("MiniGamePanel/ItemParent/MiniGameItem_1/PlayBtn", day)) {
            for (int i = 0; i < 30; ++i) Step(1 / 30.0f, day);
            for (int insect = 0; insect < 12 && GameObject::Find("InsectParent/*"); ++insect) {
                Drag("catchInsectPropsObj/magnifierPros", "InsectParent/*", day);
                Drag("catchInsectPropsObj/tweezersProps", "InsectParent/*", day);
                Drag("catchInsectPropsObj/tweezersProps", "catchInsectPropsObj/Bottle", day);
            }
            for (int i = 0; i < 60; ++i) Step(1 / 30.0f, day);
            played = Tap("SuccessPanel/HomeBtn", day);
            for (int i = 0; i < 30; ++i) Step(1 / 30.0f, day);
        }
        source_ = "house";
        // Back in the house: the chooser (still open, or open again) is closed.
        Tap("MiniGamePanel/CloseBtn", day);
        if (played) ++day.careActivities;
        return played;
    }

    static void Progress(int done, int total) {
        const int width = 40;
        int filled = width * done / total;
        std::cerr << "\rsimulating [" << std::string(filled, '#') << std::string(width - filled, ' ')
                  << "] day " << done << "/" << total << std::flush;
    }

    SimulateOptions options_;
    PlayerModel model_;
    std::mt19937 random_;
    GameManager* house_ = nullptr;
    double sessionStart_ = 0;
    long lastCoin_ = 0;
    std::string source_ = "house";
    std::map<int32_t, CatEagerState> needs_;
    size_t rubbish_ = 0;
    size_t boxes_ = 0;
};

// A preference store of the run's own, removed at the end.
class ScratchStore {
public:
    ScratchStore() {
        char pattern[] = "/tmp/purrhaven-simulate-XXXXXX";
        if (mkdtemp(pattern)) dir_ = pattern;
    }
    ~ScratchStore() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    bool ok() const { return !dir_.empty(); }
    std::string path() const { return (dir_ / "prefs.sqlite3").string(); }

private:
    fs::path dir_;
};

}  // namespace

std::optional<std::vector<DayReport>> RunSimulation(const SimulateOptions& options, std::string& error) {
    ScratchStore store;
    if (!store.ok()) {
        error = "no scratch folder for the simulated store under /tmp";
        return std::nullopt;
    }
    const std::string previousStore = PreferenceStore::DefaultPath();
    PreferenceStore::SetDefaultPath(store.path());
    if (!PreferenceStore::Default().Open(store.path(), &error)) {
        PreferenceStore::SetDefaultPath(previousStore);
        return std::nullopt;
    }
    Random::Seed(options.seed);
    auto level = Log::GetLevel();
    Log::SetLevel(LogLevel::Off);
    RenderSystem::Init(RenderBackend::Null);
    AudioDevice::Open({.silent = true});
    // Whether the days were played or not, the process is left as it was found.
    auto restore = [&] {
        FrameLoop::Reset();
        PlayerDataManager::Reset();
        AudioDevice::Close();
        RenderSystem::Shutdown();
        PreferenceStore::Default().Close();
        PreferenceStore::SetDefaultPath(previousStore);
        WallClock::UseSystemClock();
        Log::SetLevel(level);
    };
    RegisterGameComponents();
    InstallSceneDocumentLoader();
    if (!LoadBuildList()) {
        restore();
        error = "the scene list could not be read";
        return std::nullopt;
    }
    InputSystem::Install(false);
    ConnectPointerToInterfaceAndScene();

    auto days = Simulation(options).Run();
    restore();
    return days;
}

namespace {
// A day's figures in the order of the table's and the CSV's columns.
std::vector<long> DayRow(const DayReport& d) {
    std::vector<long> row = {d.day, d.sessions};
    for (auto& s : kCoinSources) row.push_back(d.earned.at(s));
    for (auto& s : kCoinSinks) row.push_back(d.spent.at(s));
    for (long v :
         {d.coinsAtEnd, long(d.needsShown), long(d.needsMet), long(d.rubbishMade), long(d.rubbishCleared),
          long(d.giftBoxesOpened), long(d.catsOwned), long(d.careActivities), long(d.gamesPlayed)})
        row.push_back(v);
    return row;
}
}  // namespace

void PrintDayTable(const std::vector<DayReport>& days, std::ostream& out) {
    std::vector<std::string> head = {"day", "sessions"};
    for (auto& s : kCoinSources) head.push_back("+" + s);
    for (auto& s : kCoinSinks) head.push_back("-" + s);
    for (const char* h : {"coins", "needs", "met", "rubbish", "cleared", "boxes", "cats", "care", "games"})
        head.push_back(h);
    for (auto& h : head) out << std::setw(9) << h;
    out << "\n";
    for (const DayReport& d : days) {
        for (long v : DayRow(d)) out << std::setw(9) << v;
        out << "\n";
    }
}

void WriteDayCsv(const std::vector<DayReport>& days, std::ostream& out) {
    out << "day,sessions";
    for (auto& s : kCoinSources) out << ",earned_" << s;
    for (auto& s : kCoinSinks) out << ",spent_" << s;
    out << ",coins,needs_shown,needs_met,rubbish_made,rubbish_cleared,gift_boxes,cats_owned,care_activities,"
           "games_played\n";
    for (const DayReport& d : days) {
        const std::vector<long> row = DayRow(d);
        for (size_t i = 0; i < row.size(); ++i) out << (i ? "," : "") << row[i];
        out << "\n";
    }
}

int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SimulateOptions options;
    std::string error;
    if (!ParseSimulateArgs(args, options, error)) {
        err << "purrhaven: " << error << "\n";
        return 2;
    }
    options.progress = isatty(STDERR_FILENO) && options.days > 1;
    auto days = RunSimulation(options, error);
    if (!days) {
        err << "purrhaven: simulate: " << error << "\n";
        return 1;
    }
    PrintDayTable(*days, out);
    int status = 0;
    if (options.csv) {
        std::ofstream csv(*options.csv);
        WriteDayCsv(*days, csv);
        if (!csv) {
            err << "purrhaven: simulate: could not write " << *options.csv << "\n";
            status = 1;
        }
    }
    if (options.plot && !DrawEconomyChart(*days, *options.plot, error)) {
        err << "purrhaven: simulate: " << error << "\n";
        status = 1;
    }
    return status;
}
