#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes 16-bit PCM mono WAV files, atomically (a temporary file renamed into place).
class WavFile {
public:
    // False (and `error` set) when the file cannot be written.
    static bool WriteMono16(const std::string& path, const std::vector<int16_t>& samples, int sampleRate, std::string& error);
};
