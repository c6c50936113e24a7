// SeededSource: one of the game's own random generators. It takes its seed from
// CommonFunctions::SourceSeed at its first draw, and again at its first draw after each
// SeedRandom, so a seeded run draws alike however many runs the process played before it.
#pragma once

#include "foundation/helpers/common_functions.h"
#include "foundation/helpers/random_mine.h"

#include <optional>
#include <random>

template <class Generator>
class SeededSource {
public:
    Generator& operator()() {
        if (!generator || seededAt != CommonFunctions::Seedings()) {
            generator.emplace(Seed(CommonFunctions::SourceSeed()));
            seededAt = CommonFunctions::Seedings();
        }
        return *generator;
    }

private:
    static auto Seed(uint32_t seed) {
        if constexpr (std::is_same_v<Generator, RandomMine>)
            return static_cast<int>(seed);
        else
            return static_cast<typename Generator::result_type>(seed);
    }

    std::optional<Generator> generator;
    int seededAt = 0;
};
