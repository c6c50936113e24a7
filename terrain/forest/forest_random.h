// ForestRandom: the seeded source behind the forest's draws. Its own generator and mappings, so a
// seed gives the same forest with any standard library; tests script the draws through it.
#pragma once

#include <cstdint>
#include <random>

class ForestRandom {
public:
    virtual ~ForestRandom() = default;
    // In [min, max): integers include min and exclude max; max <= min gives min.
    virtual int Range(int min, int max);
    virtual float Range(float min, float max);
    // In [0, 1).
    virtual double NextDouble();

    explicit ForestRandom(int seed = 0) : engine(static_cast<uint32_t>(seed)) {}

private:
    std::mt19937 engine;
};
