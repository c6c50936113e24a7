// HydraulicErosion: wears a height map down by water droplets that run downhill, picking up
// material where they speed up and dropping it where they slow down or climb. The venue build does
// not erode its terrain; the operation is there for maps that want it. Maps are indexed [x, y].
#pragma once

#include "terrain/grid/float_map.h"

#include <glm/vec2.hpp>

#include <random>
#include <vector>

class HydraulicErosion {
public:
    int iterations = 50000;
    float inertia = 0.1f;
    float gravity = 4.0f;
    float minSlope = 0.01f;
    float capacityFactor = 8.0f;
    float depositionFactor = 0.1f;
    float erosionFactor = 0.1f;
    float evaporationFactor = 0.05f;
    float erosionRadius = 5.0f;
    float depositionRadius = 5.0f;
    int dropletLifetime = 30;

    struct ErosionInfo {
        float inertia = 0, gravity = 0, minSlope = 0, capacityFactor = 0, depositionFactor = 0, erosionFactor = 0,
              evaporationFactor = 0, erosionRadius = 0;
        int dropletLifetime = 0;
        std::mt19937* rng = nullptr;
    };

    // Per map cell (x + w * y) the cells a brush touches, as x' + w * y', and their weights.
    struct Brush {
        std::vector<std::vector<int>> vertices;
        std::vector<std::vector<float>> weights;
    };

    class Droplet {
    public:
        Droplet(FloatMap& map, const ErosionInfo& info, const Brush& eBrush, const Brush& dBrush);
        void Update();

        glm::vec2 position{0.0f};
        glm::vec2 direction{0.0f};
        float height = 0.0f, speed = 1.0f, water = 1.0f, sediment = 0.0f;

    private:
        glm::vec2 GetNewDirection() const;
        float GetNewHeight(glm::vec2 at) const;
        glm::vec2 GetGradient() const;
        void DepositSediment(float amount);
        void ErodeSediment(float amount);
        void Spread(const Brush& brush, float amount);

        FloatMap& heightMap;
        int mapWidth, mapHeight;
        ErosionInfo erosionInfo;
        const Brush& erosionBrush;
        const Brush& depositionBrush;
    };

    // Changes the map in place, the same way for the same map and seed.
    FloatMap& ErodeTerrain(FloatMap& heightMap, int seed);
    ErosionInfo InitializeErosionInfo();
    Brush InitializeErosionBrush(const FloatMap& heightMap) const { return MakeBrush(heightMap, erosionRadius); }
    Brush InitializeDepositionBrush(const FloatMap& heightMap) const { return MakeBrush(heightMap, depositionRadius); }
    static Brush MakeBrush(const FloatMap& heightMap, float radius);

private:
    std::mt19937 rng;
};
