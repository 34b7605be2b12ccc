// Saves the record over and over until killed, for the crash test. Each round writes a record whose
// parts all carry the round number, so a torn write would show as parts that disagree.
//   save_crash_writer PREFS_PATH
#include <sys/prctl.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PlayerDataManager.h"
#include "tests/game/foundation/writer/CrashRecord.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_crash_writer PREFS_PATH\n");
        return 2;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    engine::PreferenceStore::SetDefaultPath(argv[1]);
    PlayerData& data = PlayerDataManager::playerData();
    bool announced = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        FillCrashRecord(data, data.coin + 1);
        if (!PlayerDataManager::Save()) return 1;
        if (!announced) {
            std::puts("saving");
            std::fflush(stdout);
            announced = true;
        }
    }
    return 0;
}
