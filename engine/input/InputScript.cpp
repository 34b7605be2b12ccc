/*
 * Turns script text into a checked list of commands and stops at the first bad line. Load reads a
 * file into memory and hands it to Parse, which cuts the text at newlines and feeds each line to
 * one Parser. The Parser splits the line into tokens, picks a branch by the first word, fills a
 * ScriptCommand and checks it against the pointer state left by earlier lines, so lines must be
 * fed in order. An error yields no script at all, not the commands read so far.
 */
#include "InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Input.h"
#include "KeyNames.h"

namespace engine {
namespace {
// Points into the line being parsed, so a token is valid only as long as that text is.
struct Token {
    std::string_view text;
    size_t begin;  // offset in the line
};

// Runs of blanks and tabs count as one separator: "tap  10 20" with two blanks first gives tap at
// 0, 10 at 5 and 20 at 8.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave i equal to start; no empty token is added for them.
        if (i > start) tokens.push_back({line.substr(start, i - start), start});
    }
    return tokens;
}

// A carriage return is dropped at the end only: Load reads in binary mode, so a CRLF line still
// carries one after the cut at the newline.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole text must be a number: "12px" stops at the p and fails. from_chars also accepts "inf"
// and "nan", which the isfinite test turns away; a NaN would otherwise pass the range checks in
// the callers, as comparisons with it are false. out is written only on success.
bool ParseNumber(std::string_view text, float& out) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Reads the script line by line; each method returns false after setting error_.
class Parser {
public:
    std::vector<ScriptCommand> commands;
    std::string error;

    // Adds at most one command; a blank or comment-only line succeeds without adding any.
    bool ParseLine(std::string_view raw, int lineNumber) {
        line_ = lineNumber;
        // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a path or
        // file name starts a comment too.
        std::string_view text = raw.substr(0, raw.find('#'));
        text = Trim(text);
        if (text.empty()) return true;
        tokens_ = Tokenize(text);
        text_ = text;
        // Trimmed text that is not empty has at least one token, so index 0 exists.
        std::string_view word = tokens_[0].text;
        ScriptCommand c;
        c.line = lineNumber;
        if (word == "press" || word == "move" || word == "release" || word == "tap") {
            c.kind = word == "press"     ? ScriptCommand::Kind::Press
                     : word == "move"    ? ScriptCommand::Kind::Move
                     : word == "release" ? ScriptCommand::Kind::Release
                                         : ScriptCommand::Kind::Tap;
            if (tokens_.size() != 3) return Fail(std::string(word) + " needs X Y");
            if (!ReadPoint(1, c.point)) return false;
        } else if (word == "tap-object") {
            c.kind = ScriptCommand::Kind::TapObject;
            c.text = Rest(1, tokens_.size());
            if (c.text.empty()) return Fail("tap-object needs an object path");
        } else if (word == "drag-object") {
            c.kind = ScriptCommand::Kind::DragObject;
            size_t onto = 0;
            // The search starts at 2 and stops before the last token, leaving at least one token
            // on each side; 0 can therefore mean "not found". The last match wins: "drag-object A
            // onto B onto C" drags "A onto B" to C.
            for (size_t i = 2; i + 1 < tokens_.size(); ++i)
                if (tokens_[i].text == "onto") onto = i;
            if (onto) {
                c.text = Rest(1, onto);
                c.target = Rest(onto + 1, tokens_.size());
            } else {
                if (tokens_.size() < 4)
                    return Fail("drag-object needs an object path and X Y, or onto TARGET");
                // The last two tokens are the point and the rest is the path: "drag-object Big Box
                // 10 20" gives "Big Box". The minimum of four tokens keeps the path from being
                // empty.
                c.text = Rest(1, tokens_.size() - 2);
                if (!ReadPoint(tokens_.size() - 2, c.point)) return false;
            }
        } else if (word == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (tokens_.size() != 2) return Fail("wait needs SECONDS");
            if (!ParseNumber(tokens_[1].text, c.seconds) || c.seconds < 0)
                return Fail("wait needs a number of seconds of at least 0, not '" +
                            std::string(tokens_[1].text) + "'");
        } else if (word == "key") {
            c.kind = ScriptCommand::Kind::Key;
            // Normalized before the lookup, so the command stores the same form that was checked.
            c.text = KeyNames::Normalize(Rest(1, tokens_.size()));
            if (c.text.empty()) return Fail("key needs a key name");
            if (!KeyNames::IsKnown(c.text)) return Fail("unknown key '" + c.text + "'");
        } else if (word == "screenshot") {
            c.kind = ScriptCommand::Kind::Screenshot;
            c.text = Rest(1, tokens_.size());
            if (c.text.empty()) return Fail("screenshot needs a file name");
        } else if (word == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
            if (tokens_.size() != 1) return Fail("quit takes nothing after it");
        } else {
            return Fail("unknown command '" + std::string(word) + "'");
        }
        if (!CheckPointerSequence(c.kind)) return false;
        commands.push_back(std::move(c));
        return true;
    }

private:
    bool Fail(const std::string& message) {
        error = "line " + std::to_string(line_) + ": " + message;
        return false;
    }

    // Text of tokens [first, last) as written, inner blanks kept (paths and file names may hold spaces).
    std::string Rest(size_t first, size_t last) const {
        // An empty range gives an empty string, which is how the callers detect a missing
        // argument.
        if (first >= last) return "";
        size_t begin = tokens_[first].begin;
        size_t end = tokens_[last - 1].begin + tokens_[last - 1].text.size();
        return std::string(text_.substr(begin, end - begin));
    }

    // Reads tokens index and index + 1; callers make sure both exist. The screen's edges count as
    // inside, so 0 and 1334 are valid X values. out changes only on success.
    bool ReadPoint(size_t index, glm::vec2& out) {
        float x = 0, y = 0;
        std::string_view xs = tokens_[index].text, ys = tokens_[index + 1].text;
        if (!ParseNumber(xs, x) || !ParseNumber(ys, y))
            return Fail("X Y must be numbers, not '" + std::string(xs) + " " + std::string(ys) + "'");
        if (x < 0 || x > Input::kScreenWidth || y < 0 || y > Input::kScreenHeight)
            return Fail("point " + std::string(xs) + " " + std::string(ys) +
                        " is outside the 1334 x 750 screen");
        // Range checks use the script's own y, before the flip: Y 100 from the top becomes 750 -
        // 100 = 650 from the bottom.
        out = glm::vec2(x, Input::kScreenHeight - y);
        return true;
    }

    // Tracks the pointer across lines. A tap or drag makes its own press and release, so it needs
    // the pointer up and leaves down_ as it was. Kinds without a case, such as move and wait, are
    // allowed in either state.
    bool CheckPointerSequence(ScriptCommand::Kind kind) {
        using K = ScriptCommand::Kind;
        switch (kind) {
            case K::Press:
                if (down_) return Fail("press while the pointer is already down");
                down_ = true;
                break;
            case K::Release:
                if (!down_) return Fail("release without a press");
                down_ = false;
                break;
            case K::Tap:
            case K::TapObject:
            case K::DragObject:
                if (down_) return Fail("a tap or drag while the pointer is held down (release it first)");
                break;
            default:
                break;
        }
        return true;
    }

    int line_ = 0;
    // The current line without its comment and outer blanks; token offsets count from its start.
    std::string_view text_;
    std::vector<Token> tokens_;
    bool down_ = false;
};
}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    Parser parser;
    int lineNumber = 0;
    size_t pos = 0;
    // The <= gives text ending in a newline one last empty line, which ParseLine skips; pos then
    // becomes size + 1 and the loop ends.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        if (!parser.ParseLine(text.substr(pos, end - pos), lineNumber)) {
            error = parser.error;
            return std::nullopt;
        }
        pos = end + 1;
    }
    InputScript script;
    script.commands_ = std::move(parser.commands);
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
    std::error_code ec;
    // Checked first because opening a folder as a stream succeeds on some systems. The error_code
    // overload does not throw; a missing path gives false and is reported by the open check below.
    if (std::filesystem::is_directory(file, ec)) {
        error = "the input script '" + file + "' is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read input script '" + file + "'";
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        error = "cannot read input script '" + file + "'";
        return std::nullopt;
    }
    // The temporary string lives until Parse returns, which is enough because commands hold their
    // own copies of the text. A parse error then reads "file: line N: ...".
    auto script = Parse(content.str(), error);
    if (!script) error = file + ": " + error;
    return script;
}

}  // namespace engine
