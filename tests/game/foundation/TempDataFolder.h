/*
 * Gives a test its own data folder and its own log sink, each by swapping a process-wide setting
 * in the constructor and putting the former one back in the destructor. While a folder lives,
 * resources come from it alone, so what a test does not write is missing. Each object restores
 * what it found, so objects of one kind must end in reverse order of creation.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

// A fresh data folder that is the only Resources root while the object lives.
class TempDataFolder {
public:
    TempDataFolder() {
        static int counter = 0;
        // The process id keeps parallel runs apart, and the counter separates the folders of one
        // process.
        path_ = std::filesystem::temp_directory_path() /
                ("purrhaven-tables-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so an earlier run that ended early may have left a folder of
        // this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "ExcelAsset");
        previousRoots_ = engine::Resources::Roots();
        engine::Resources::SetRoots({path_.string()});
    }
    ~TempDataFolder() {
        // The roots go back first, so that they do not name a deleted folder.
        engine::Resources::SetRoots(previousRoots_);
        std::error_code ec;
        // The error_code overload does not throw on a failed removal; an exception leaving a
        // destructor would end the process.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // Writes "<relative>" (e.g. "ExcelAsset/CatAnimationExcelData.json") with the given text.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }
    void WriteTable(const std::string& assetName, const nlohmann::json& doc) const {
        Write("ExcelAsset/" + assetName + ".json", doc.dump(2));
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(path_ / relative); }

    // Copies every shipped table and record into this folder, and the arcade level lists beside them.
    void CopyShippedTables() const {
        const std::filesystem::path assets(PURRHAVEN_ASSETS_DIR);
        std::filesystem::copy(
            assets / "ExcelAsset", path_ / "ExcelAsset",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        for (const auto& entry : std::filesystem::directory_iterator(assets))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                std::filesystem::copy_file(entry.path(), path_ / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
    }
    nlohmann::json ReadTable(const std::string& assetName) const {
        std::ifstream in(path_ / "ExcelAsset" / (assetName + ".json"));
        return nlohmann::json::parse(in);
    }

private:
    std::filesystem::path path_;
    std::vector<std::string> previousRoots_;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            // Lines of other levels are dropped and not passed on to the former sink.
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    std::vector<std::string> errors;

private:
    engine::Log::Sink previous_;
};
