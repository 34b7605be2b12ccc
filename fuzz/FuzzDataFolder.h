#pragma once
// A scratch data folder searched before the shipped data, for the fuzz targets that read their input
// as a file of the data folders.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"

class FuzzDataFolder {
public:
    FuzzDataFolder() {
        path_ = std::filesystem::temp_directory_path() / ("purrhaven-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        engine::Resources::SetRoots({path_.string(), PURRHAVEN_ASSETS_DIR, PURRHAVEN_GENERATED_ASSETS_DIR});
    }
    ~FuzzDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    void Write(const std::string& relative, const uint8_t* data, size_t size) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    void Remove(const std::string& relative) const {
        std::error_code ec;
        std::filesystem::remove(path_ / relative, ec);
    }

private:
    std::filesystem::path path_;
};
