#pragma once
// Every fuzz target defines LLVMFuzzerTestOneInput. Built with clang (the clang preset) it is a
// libFuzzer program; built with GCC it links StandaloneMain.cpp instead, which plays the corpus and a
// short run of mutations of it, so every build checks the targets.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A target's own check failed: report and stop, as a sanitizer would.
inline void FuzzCheck(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
