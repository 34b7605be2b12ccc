// Cost of writing a screenshot of the reference resolution: a title-like picture of flat colours,
// soft circles and a gradient, RGBA in, PNG file out.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"

namespace {
// The picture is computed once, pixel by pixel, and the timed loop then encodes and writes that
// same buffer to one path again and again, so only the PNG work is measured.
std::vector<uint8_t> TitleLikePicture(int width, int height) {
    // Filling with 255 also sets alpha, which the loop leaves alone.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            float dx = x - width * 0.5f, dy = y - height * 0.45f;
            bool glow = dx * dx + dy * dy < 280.0f * 280.0f;
            // The floor takes rows 581 to 749 and is tested before the glow, so it cuts off the
            // circle's lower edge, which would reach y 617.
            bool floor = y > height - 170;
            p[0] = floor ? 200 : 255;
            p[1] = floor ? static_cast<uint8_t>(150 + (x % 40 < 20 ? 10 : 0)) : glow ? 221 : 233;
            p[2] = floor ? 120 : glow ? 176 : static_cast<uint8_t>(207 - y / 16);
        }
    return rgba;
}

void BM_WriteScreenshotPng(benchmark::State& state) {
    const int width = 1334, height = 750;
    auto picture = TitleLikePicture(width, height);
    // The process id keeps two runs at once from writing the same file.
    std::string path = "/tmp/purrhaven-screenshot-bench-" + std::to_string(::getpid()) + ".png";
    for (auto _ : state)
        if (!engine::WritePng(path, width, height, picture)) state.SkipWithError("the PNG was not written");
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteScreenshotPng)->Unit(benchmark::kMillisecond);
}  // namespace
