/*
 * Produces the 32-bit seed for a weighted pick, from the process random source in a seeded run and
 * from the operating system otherwise.
 */
#include "WeightRandom.h"

#include <sys/random.h>

#include "engine/core/Random.h"

int32_t WeightRandom::GetRandomSeed() {
    uint8_t bytes[4] = {0, 0, 0, 0};
    if (engine::Random::IsSeeded()) {
        uint32_t v = engine::Random::NextUInt();
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    } else if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // After a failed or short read all four bytes are replaced, so a partly filled buffer is
        // not used.
        uint32_t v = std::random_device{}();
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    }
    // Assembled low byte first, so the bytes 1, 0, 0, 0 give 1 whatever the machine's byte order.
    uint32_t value = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                     (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int32_t>(value);
}
