#pragma once
// Plays the scripts under tests/e2e/scripts/ through the real executable, each with the options of
// its first line ("# args: ..."), over one preference store per test, and reads back the record.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace scriptrun {

namespace fs = std::filesystem;

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The options on a script's first line, "# args: --now \"2026-12-22 10:00:00\" ...", split as a shell
// would split them.
inline std::vector<std::string> ScriptArgs(const fs::path& script) {
    std::ifstream in(script);
    std::string line;
    std::getline(in, line);
    const std::string head = "# args:";
    std::vector<std::string> args;
    if (line.rfind(head, 0) != 0) return args;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line.substr(head.size())) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) args.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) args.push_back(word);
    return args;
}

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-script-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Shell(const std::string& cmd, int& status) {
        std::string out;
        FILE* pipe = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
        int raw = pclose(pipe);
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return out;
    }
    std::string Prefs() const { return " --prefs " + Quote((dir / "prefs.sqlite3").string()); }

    // A player who has come back from a first arcade game (the shop, care and daily buttons show).
    void BackFromAnArcadeGame() {
        int status = -1;
        Shell(
            Quote(PURRHAVEN_EXE) + " prefs set save_player_data " + Quote("{\"showBuyCat\":true}") + Prefs(),
            status);
        ASSERT_EQ(status, 0);
    }

    // The stored record, changed by `edit` and stored again.
    template <class Edit>
    void EditRecord(Edit edit) {
        int status = -1;
        auto record = nlohmann::json::parse(
            Shell(Quote(PURRHAVEN_EXE) + " prefs get save_player_data" + Prefs(), status), nullptr, false);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(record.is_object());
        edit(record);
        Shell(Quote(PURRHAVEN_EXE) + " prefs set save_player_data " + Quote(record.dump()) + Prefs(), status);
        ASSERT_EQ(status, 0);
    }

    // Plays tests/e2e/scripts/<name> with its own options over this test's store; the record at exit.
    nlohmann::json Play(const std::string& name) {
        fs::path script = fs::path(PURRHAVEN_E2E_SCRIPTS) / name;
        std::string cmd = "cd " + Quote(dir.string()) + " && " + Quote(PURRHAVEN_EXE) +
                          " --headless --dump-save" + Prefs() + " --script " + Quote(script.string());
        for (const auto& a : ScriptArgs(script)) cmd += " " + Quote(a);
        cmd += " 2>" + Quote((dir / "stderr.txt").string());
        int status = -1;
        std::string out = Shell(cmd, status);
        log = ReadFile(dir / "stderr.txt");
        EXPECT_EQ(status, 0) << name << ": " << log;
        return nlohmann::json::parse(out, nullptr, false);
    }
    // A start on `now` that taps nothing.
    nlohmann::json Start(const std::string& now) {
        int status = -1;
        std::string out =
            Shell(Quote(PURRHAVEN_EXE) + " --headless --dump-save --frames 30 --scene Home --now " +
                      Quote(now) + Prefs() + " 2>/dev/null",
                  status);
        EXPECT_EQ(status, 0);
        return nlohmann::json::parse(out, nullptr, false);
    }

    fs::path dir;
    std::string log;  // what the last script run wrote to stderr
};

}  // namespace scriptrun
