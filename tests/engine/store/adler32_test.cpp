#include "engine/store/adler32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace {

// Lengths around the 16-byte steps and the rounds after which the sums are reduced, and a
// venue-sized text; all bytes 0xFF is where the sums grow fastest.
TEST(Adler32, MatchesZlibOverEveryLengthAndStart) {
    std::mt19937 random(7);
    std::vector<unsigned char> noise(3'000'000);
    for (unsigned char& byte : noise) byte = static_cast<unsigned char>(random());
    const std::vector<unsigned char> full(noise.size(), 0xFF);
    const std::vector<size_t> sizes = {0, 1, 15, 16, 17, 31, 4095, 4096, 4097, 5552, 65539, 3'000'000};
    const std::vector<unsigned char>* inputs[] = {&noise, &full};
    for (const std::vector<unsigned char>* bytes : inputs) {
        for (size_t size : sizes) {
            for (uint32_t start : {1u, 0xFFF0FFF0u}) {
                const uLong expected = adler32(start, bytes->data(), static_cast<uInt>(size));
                EXPECT_EQ(Adler32(start, bytes->data(), size), expected) << size << " from " << start;
            }
        }
    }
}

}  // namespace
