// Area terrain/grid: the terrain map's grid: index and world-point conversions, map doubling and neighbour walks.
// FloatMap: a two-dimensional float map indexed [x, z], the first index along the world x axis,
// the second along z. Terrain maps are square; the doubling of a map keeps any shape.
#pragma once

#include <cstddef>
#include <vector>

class FloatMap {
public:
    FloatMap() = default;
    FloatMap(int xLength, int zLength, float fill = 0.0f)
        : xLength(xLength > 0 ? xLength : 0),
          zLength(zLength > 0 ? zLength : 0),
          values(static_cast<size_t>(this->xLength) * static_cast<size_t>(this->zLength), fill) {}
    static FloatMap Square(int side, float fill = 0.0f) { return FloatMap(side, side, fill); }

    int XLength() const { return xLength; }
    int ZLength() const { return zLength; }
    bool Empty() const { return values.empty(); }
    bool Contains(int x, int z) const { return x >= 0 && x < xLength && z >= 0 && z < zLength; }

    float& operator()(int x, int z) { return values[Index(x, z)]; }
    float operator()(int x, int z) const { return values[Index(x, z)]; }
    // The ZLength() values of one x, side by side, for loops that run along z.
    float* Row(int x) { return values.data() + Index(x, 0); }
    const float* Row(int x) const { return values.data() + Index(x, 0); }

    bool operator==(const FloatMap&) const = default;

private:
    size_t Index(int x, int z) const {
        return static_cast<size_t>(x) * static_cast<size_t>(zLength) + static_cast<size_t>(z);
    }

    int xLength = 0;
    int zLength = 0;
    std::vector<float> values;
};
