/*
 * Kills a separate writer process at random moments and checks that the preference file still
 * holds one whole, parseable record. StartWriter forks the writer and blocks on a pipe until it
 * prints a line; the test then sleeps, kills, reaps and reopens the file. All rounds use the same
 * file, and the coin read back is carried along as the save count, so a lost save shows as a step
 * back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "SaveTestFixture.h"
#include "tests/game/foundation/writer/CrashRecord.h"

namespace {

using SaveCrashTest = SaveTestFixture;

// Starts the writer and returns once it has completed its first save; its stdout is read here.
pid_t StartWriter(const std::string& prefsPath) {
    int out[2];
    if (pipe(out) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(SAVE_CRASH_WRITER, SAVE_CRASH_WRITER, prefsPath.c_str(), static_cast<char*>(nullptr));
        // _exit skips the exit handlers copied from the parent. The pipe then closes without a
        // newline, which ends the parent's read loop.
        _exit(127);
    }
    // The parent must drop its own write end, or read would never report end of file when the
    // writer dies silently.
    close(out[1]);
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
    }
    close(out[0]);
    return c == '\n' ? pid : -pid;
}

TEST_F(SaveCrashTest, AKilledSaveLeavesTheLastWholeRecord) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);

    int lastRound = 0;
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        pid_t pid = StartWriter(prefsPath_);
        ASSERT_GT(pid, 0) << "the writer did not start saving";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        // The :: is needed because the loop variable hides the kill function.
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        // Reaping here also guarantees the writer is gone before the file is reopened.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;

        engine::PreferenceStore store;
        std::string error;
        ASSERT_TRUE(store.Open(prefsPath_, &error)) << error;
        std::optional<engine::PreferenceValue> value = store.Get(PlayerDataManager::savekey, &error);
        ASSERT_TRUE(value) << error;
        SaveParseReport report;
        std::optional<PlayerData> data = PlayerData::TryParse(value->text, report);
        ASSERT_TRUE(data) << report.error;
        EXPECT_TRUE(report.warnings.empty());
        EXPECT_EQ(CrashRecordProblem(*data), "");
        // Every completed save survives: the count never goes back.
        EXPECT_GE(data->coin, lastRound);
        lastRound = data->coin;
        EXPECT_EQ(store.Keys(), std::vector<std::string>{PlayerDataManager::savekey});
    }
    EXPECT_GT(lastRound, 20);
}

}  // namespace
