/*
 * Runs one prefs command against the preference store: the arguments are checked in full, a value
 * is read from the input if asked for, and only then is the store opened. Wrong usage therefore
 * ends with 2 before the store is touched. After that each command reports its own failures with
 * 1, telling an absent key from a store error by whether the store left an error text.
 */
#include "PrefsCommand.h"

#include <iterator>
#include <optional>

#include "WholeNumber.h"
#include "engine/prefs/PreferenceStore.h"

using engine::PreferenceStore;
using engine::PreferenceType;
using engine::PreferenceValue;

namespace {

int Usage(std::ostream& err, const std::string& problem = "") {
    if (!problem.empty()) err << problem << "\n";
    err << "usage: " << PrefsUsageLine() << "\n";
    return 2;
}

std::string ReadAll(std::istream& in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The line feed goes first, then the carriage return before it, so "abc\r\n" becomes "abc".
    // Only one break is dropped: "abc\n\n" keeps its first.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

std::optional<int64_t> ReadInteger(const std::string& text) {
    int64_t value = 0;
    if (!ParseWholeNumber(text, value)) return std::nullopt;
    return value;
}

void PrintValue(std::ostream& out, const PreferenceValue& value) {
    if (value.type == PreferenceType::Integer)
        out << value.integer;
    else
        out << value.text;
}

}  // namespace

const char* PrefsUsageLine() {
    // RunPrefsCommand does not interpret --prefs itself; left in the arguments, it would count as
    // an operand.
    return "purrhaven prefs list | get KEY | set [--int] KEY VALUE|- | delete KEY [--prefs PATH]";
}

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    std::istream& in) {
    if (args.empty()) return Usage(err);
    const std::string& command = args[0];

    // Check the arguments before touching the store.
    bool asInteger = false;
    std::vector<std::string> operands(args.begin() + 1, args.end());
    // The flag is recognised only directly after "set"; anywhere else it counts as an operand.
    if (command == "set" && !operands.empty() && operands[0] == "--int") {
        asInteger = true;
        operands.erase(operands.begin());
    }
    size_t wanted = 0;
    if (command == "list")
        wanted = 0;
    else if (command == "get" || command == "delete")
        wanted = 1;
    else if (command == "set")
        wanted = 2;
    else
        return Usage(err, "unknown prefs command '" + command + "'");
    // From here on operands[0] exists for every command but "list", and operands[1] for "set".
    if (operands.size() != wanted) return Usage(err, "wrong number of arguments for '" + command + "'");
    // "-" stands for standard input: a save record is longer than an argument may be.
    if (command == "set" && operands[1] == "-") {
        operands[1] = ReadAll(in);
        if (in.bad()) {
            err << "the value could not be read from standard input\n";
            return 1;
        }
    }
    std::optional<int64_t> integer;
    if (asInteger) {
        // Runs after standard input is read, so "set --int KEY -" has its piped text checked as a
        // number too.
        integer = ReadInteger(operands[1]);
        if (!integer) return Usage(err, "'" + operands[1] + "' is not an integer");
    }

    PreferenceStore store;
    std::string error;
    if (!store.Open(PreferenceStore::DefaultPath(), &error)) {
        err << error << "\n";
        return 1;
    }

    if (command == "list") {
        for (const std::string& key : store.Keys()) {
            std::optional<PreferenceValue> value = store.Get(key, &error);
            if (!value) {
                err << error << "\n";
                return 1;
            }
            out << key << "\t" << (value->type == PreferenceType::Integer ? "integer" : "text") << "\t";
            PrintValue(out, *value);
            out << "\n";
        }
        // Keys() hands back no error of its own, so a failed listing would otherwise pass for an
        // empty or shorter store.
        if (!store.LastError().empty()) {
            err << store.LastError() << "\n";
            return 1;
        }
        return 0;
    }

    const std::string& key = operands[0];
    if (command == "get") {
        std::optional<PreferenceValue> value = store.Get(key, &error);
        if (!value) {
            // An empty error means the key is absent; otherwise the store's own message is shown.
            err << (error.empty() ? "no key '" + key + "' in " + store.Path() : error) << "\n";
            return 1;
        }
        PrintValue(out, *value);
        out << "\n";
        return 0;
    }
    if (command == "set") {
        bool written =
            integer ? store.SetInt(key, *integer, &error) : store.SetString(key, operands[1], &error);
        if (!written) {
            err << error << "\n";
            return 1;
        }
        return 0;
    }
    // delete
    if (!store.HasKey(key)) {
        // HasKey() can be false because the lookup failed, so the store's error is looked at
        // before the key is called absent.
        if (!store.LastError().empty()) {
            err << store.LastError() << "\n";
            return 1;
        }
        err << "no key '" << key << "' in " << store.Path() << "\n";
        return 1;
    }
    if (!store.DeleteKey(key, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
