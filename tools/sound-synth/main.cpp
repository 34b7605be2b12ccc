// sound-synth: makes every clip of the recipe list as a WAV file named after the sound.
//   sound-synth --recipes recipes.json --out DIR
// Files in DIR that no recipe names any more are removed. Exit status 1 on a bad recipe or a write error.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "SoundRecipe.h"
#include "SoundSynth.h"
#include "WavFile.h"

namespace fs = std::filesystem;

// Reads the whole list first, then renders and writes one clip at a time, and clears out stale
// clips last. Bad arguments give exit status 2, later failures 1.
int main(int argc, char** argv) {
    std::string recipesPath, outDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option without a value after it falls through to the usage message.
        if (a == "--recipes" && i + 1 < argc) recipesPath = argv[++i];
        else if (a == "--out" && i + 1 < argc) outDir = argv[++i];
        else {
            std::cerr << "usage: sound-synth --recipes FILE --out DIR\n";
            return 2;
        }
    }
    if (recipesPath.empty() || outDir.empty()) {
        std::cerr << "usage: sound-synth --recipes FILE --out DIR\n";
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    std::vector<SoundRecipe> recipes;
    try {
        std::ifstream in(recipesPath);
        if (!in) throw std::runtime_error("cannot open " + recipesPath);
        // Parsing and checking finish before the output folder is touched, so a bad recipe file
        // changes nothing there.
        recipes = ParseRecipes(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        std::cerr << "sound-synth: " << recipesPath << ": " << e.what() << "\n";
        return 1;
    }
    std::error_code ec;
    // A folder that already exists is not an error.
    fs::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "sound-synth: cannot create " << outDir << ": " << ec.message() << "\n";
        return 1;
    }
    SoundSynth synth(22050);
    std::set<std::string> made;
    uintmax_t bytes = 0;
    for (auto& recipe : recipes) {
        std::string path = (fs::path(outDir) / (recipe.name + ".wav")).string();
        std::string error;
        try {
            auto samples = synth.Render(recipe);
            if (!WavFile::WriteMono16(path, samples, synth.sampleRate(), error)) throw std::runtime_error(error);
            bytes += 44 + samples.size() * 2;
        } catch (const std::exception& e) {
            std::cerr << "sound-synth: " << e.what() << "\n";
            // Stops at the first failure. Clips written so far stay, and the removal of old files
            // below is not reached.
            return 1;
        }
        // Stored with the extension, because the clean-up compares whole file names.
        made.insert(recipe.name + ".wav");
    }
    // Runs only after all clips were written. It looks at ".wav" entries directly in the folder;
    // other files and the contents of subfolders are left alone.
    for (auto& entry : fs::directory_iterator(outDir, ec))
        if (entry.path().extension() == ".wav" && !made.count(entry.path().filename().string())) fs::remove(entry.path(), ec);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "sound-synth: " << recipes.size() << " clips, " << bytes / 1024 << " KiB in " << outDir << " ("
              << static_cast<int>(seconds * 1000) << " ms)\n";
    return 0;
}
