// The driver of the fuzz targets in a build without libFuzzer: every file of the folders given is
// played, then mutations of them (byte flips, cuts, repeats and words of the dictionary) for the
// seconds given. Usage: <target> [-seconds=S] [-dict=FILE] [-seed=N] DIR_OR_FILE...
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <vector>

#include "FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    // For an empty file nothing is copied and the stream is marked as failed, but str() still
    // gives an empty string.
    s << in.rdbuf();
    return s.str();
}

// The quoted words of a libFuzzer dictionary: one `name="word"` a line.
std::vector<std::string> ReadDictionary(const fs::path& p) {
    std::vector<std::string> words;
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) {
        auto open = line.find('"');
        auto close = line.rfind('"');
        // A line with a single quote finds the same position from both ends, so close <= open
        // skips it too.
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
        std::string word;
        for (size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close) {
                ++i;
                // Two hex digits after \x become one byte; any other escaped character stands for
                // itself. So \x41b gives "Ab", and \" gives a quote.
                if (line[i] == 'x' && i + 2 < close) {
                    word += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                    continue;
                }
            }
            word += line[i];
        }
        words.push_back(word);
    }
    return words;
}

void Play(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::string Mutate(std::string s, std::mt19937& random, const std::vector<std::string>& words) {
    int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
        // The position may equal the length, which lets inserts append. The edits that change, cut
        // or repeat bytes need an existing one and do nothing there.
        size_t at = s.empty() ? 0 : random() % (s.size() + 1);
        switch (random() % 5) {
            case 0:
                if (!s.empty() && at < s.size()) s[at] = static_cast<char>(random());
                break;
            case 1:
                // Cuts 1 to 16 bytes, never past the end: at position 7 of 10, between 1 and 3.
                if (at < s.size()) s.erase(at, 1 + random() % std::min<size_t>(16, s.size() - at));
                break;
            case 2:
                if (!words.empty()) s.insert(at, words[random() % words.size()]);
                break;
            case 3:
                // Repeats up to 32 bytes in place: two bytes from position 1 of "abcd" give
                // "abcbcd".
                if (at < s.size())
                    s.insert(at, s.substr(at, 1 + random() % std::min<size_t>(32, s.size() - at)));
                break;
            default:
                // One of eleven characters that matter in JSON; the modulus must match the length
                // of the string.
                s.insert(at, 1, "{}[],:\"0-e9"[random() % 11]);
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // With the default of zero the mutation loop never runs, and only the corpus is played.
    double seconds = 0;
    unsigned seed = 1;
    std::vector<std::string> inputs;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("-seconds=", 0) == 0) {
            seconds = std::stod(a.substr(9));
        } else if (a.rfind("-seed=", 0) == 0) {
            seed = static_cast<unsigned>(std::stoul(a.substr(6)));
        } else if (a.rfind("-dict=", 0) == 0) {
            words = ReadDictionary(a.substr(6));
        } else if (fs::is_directory(a)) {
            // Takes the files directly in the folder, without going into subfolders.
            for (auto& entry : fs::directory_iterator(a))
                if (entry.is_regular_file()) inputs.push_back(ReadAll(entry.path()));
        } else if (fs::is_regular_file(a)) {
            inputs.push_back(ReadAll(a));
        } else {
            std::cerr << "no such corpus file or folder: " << a << "\n";
            return 2;
        }
    }
    for (auto& input : inputs) Play(input);
    // Gives the mutations an empty text to grow from and keeps the modulus below from being zero.
    // The closing summary counts it as an input.
    if (inputs.empty()) inputs.push_back("");
    // The same seed and inputs in the same order repeat the same mutations; how many are played
    // depends on the time.
    std::mt19937 random(seed);
    long runs = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        Play(Mutate(inputs[random() % inputs.size()], random, words));
        ++runs;
    }
    std::cout << inputs.size() << " corpus inputs and " << runs << " mutations played\n";
    return 0;
}
