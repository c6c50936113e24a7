/*
 * Simulates rain by sending droplets over the map one after another, so each droplet runs on the
 * ground the earlier ones have already reshaped. ErodeTerrain seeds the generator, works out the
 * two brushes once and hands them by reference to short-lived Droplet objects. A droplet steps one
 * unit at a time, compares the sediment it carries with its capacity, then spreads the gain or
 * loss over the cells around it through Spread. The generator is shared by pointer, so the order
 * in which droplets are made decides where they start.
 */
#include "terrain/maps/hydraulic_erosion.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

FloatMap& HydraulicErosion::ErodeTerrain(FloatMap& heightMap, int seed) {
    // Reseeding on every call is what makes a result repeatable; otherwise a second call would
    // carry on from where the first left the generator.
    rng.seed(static_cast<std::mt19937::result_type>(seed));
    const ErosionInfo info = InitializeErosionInfo();
    const Brush eBrush = InitializeErosionBrush(heightMap);
    const Brush dBrush = InitializeDepositionBrush(heightMap);
    // A droplet starts inside a cell with a right and a lower neighbour.
    if (heightMap.XLength() < 2 || heightMap.ZLength() < 2) return heightMap;
    for (int i = 0; i < iterations; ++i) Droplet(heightMap, info, eBrush, dBrush).Update();
    return heightMap;
}

HydraulicErosion::ErosionInfo HydraulicErosion::InitializeErosionInfo() {
    // The values are matched to the fields of ErosionInfo by position, so both lists must keep the
    // same order.
    return {inertia,       gravity,           minSlope,      capacityFactor,  depositionFactor,
            erosionFactor, evaporationFactor, erosionRadius, dropletLifetime, &rng};
}

HydraulicErosion::Brush HydraulicErosion::MakeBrush(const FloatMap& heightMap, float radius) {
    const int w = heightMap.XLength(), h = heightMap.ZLength();
    const int r = static_cast<int>(radius);
    Brush brush;
    brush.vertices.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    brush.weights.resize(brush.vertices.size());
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            std::vector<int>& cells = brush.vertices[static_cast<size_t>(x + w * y)];
            std::vector<float>& weights = brush.weights[static_cast<size_t>(x + w * y)];
            float sum = 0.0f;
            for (int ox = -r; static_cast<float>(ox) <= radius; ++ox) {
                for (int oy = -r; static_cast<float>(oy) <= radius; ++oy) {
                    const int cx = x + ox, cy = y + oy;
                    const float d = std::sqrt(static_cast<float>(ox * ox + oy * oy));
                    // Keeps a disc rather than a square, and drops cells beyond the map's edge.
                    if (cx < 0 || cy < 0 || cx >= w || cy >= h || d > radius) continue;
                    // The weight falls off linearly: with radius 2 the centre gets 2, a direct
                    // neighbour 1, a diagonal one about 0.59 and a cell at distance 2 gets 0.
                    const float weight = std::max(radius - d, 0.0f);
                    cells.push_back(cx + w * cy);
                    weights.push_back(weight);
                    sum += weight;
                }
            }
            // Scaling to a sum of 1 makes a brush cut off by the border still move the full
            // amount. With radius 0 the sum is 0, and the division would give NaN.
            if (sum > 0.0f)
                for (float& weight : weights) weight /= sum;
        }
    }
    return brush;
}

HydraulicErosion::Droplet::Droplet(FloatMap& map, const ErosionInfo& info, const Brush& eBrush, const Brush& dBrush)
    : heightMap(map),
      mapWidth(map.XLength()),
      mapHeight(map.ZLength()),
      erosionInfo(info),
      erosionBrush(eBrush),
      depositionBrush(dBrush) {
    // Draws repeat for a seed on every platform, unlike the standard library's distributions.
    const auto draw = [&](int count) { return static_cast<float>((*info.rng)() % static_cast<unsigned>(count)); };
    // Gives whole numbers from 0 to mapWidth - 2, so the cell to the right exists. The modulo
    // needs a width and height of at least 2, which ErodeTerrain checks first.
    position.x = draw(mapWidth - 1);
    position.y = draw(mapHeight - 1);
}

void HydraulicErosion::Droplet::Update() {
    for (int step = 0; step < erosionInfo.dropletLifetime; ++step) {
        direction = GetNewDirection();
        height = GetNewHeight(position);
        position += direction;
        // The checks come before the next height lookup because GetNewHeight reads the cells one
        // further right and down. A zero direction means flat ground with no momentum left.
        // Sediment still carried here is not put back.
        if (position.x < 0 || position.y < 0 || direction == glm::vec2(0.0f) ||
            position.x >= static_cast<float>(mapWidth - 1) || position.y >= static_cast<float>(mapHeight - 1))
            return;
        const float dh = GetNewHeight(position) - height;
        // minSlope keeps some capacity on level ground. With the default settings, a first step
        // that falls by 0.5 gives 8 * 1 * 1 * 0.5 = 4.
        const float capacity = erosionInfo.capacityFactor * water * speed * std::max(-dh, erosionInfo.minSlope);
        if (dh > 0 || sediment > capacity) {
            // A climbing droplet with room to carry more only drops what it carries: it never digs
            // into the slope it climbs.
            const float amount = std::clamp((sediment - capacity) * erosionInfo.depositionFactor, 0.0f, sediment);
            sediment -= amount;
            DepositSediment(amount);
        } else {
            // Never takes more than the height just descended, so the droplet doesn't dig a pit
            // below its path. With capacity 4, no sediment and a fall of 0.5, it takes 0.4.
            const float amount = std::min((capacity - sediment) * erosionInfo.erosionFactor, -dh);
            sediment += amount;
            ErodeSediment(amount);
        }
        const float speed2 = speed * speed + dh * erosionInfo.gravity;
        speed = speed2 < 0 ? 0.0f : std::sqrt(speed2);
        water *= 1.0f - erosionInfo.evaporationFactor;
    }
}

glm::vec2 HydraulicErosion::Droplet::GetNewDirection() const {
    // The gradient points uphill, hence the minus. On the first step direction is still zero, so
    // the slope alone decides.
    const glm::vec2 d = direction * erosionInfo.inertia - GetGradient() * (1.0f - erosionInfo.inertia);
    // Normalizing a vector of length zero would give NaN; the zero vector returned instead tells
    // Update to stop.
    return glm::length(d) <= 0.00001f ? glm::vec2(0.0f) : glm::normalize(d);
}

float HydraulicErosion::Droplet::GetNewHeight(glm::vec2 at) const {
    const int ix = static_cast<int>(at.x), iy = static_cast<int>(at.y);
    const float u = at.x - static_cast<float>(ix), v = at.y - static_cast<float>(iy);
    // Bilinear mix of the cell's four corners: at u = 0.25, v = 0 it is three quarters of the left
    // height and one quarter of the right.
    return (1 - v) * (1 - u) * heightMap(ix, iy) + (1 - v) * u * heightMap(ix + 1, iy) +
           v * (1 - u) * heightMap(ix, iy + 1) + v * u * heightMap(ix + 1, iy + 1);
}

glm::vec2 HydraulicErosion::Droplet::GetGradient() const {
    const int ix = static_cast<int>(position.x), iy = static_cast<int>(position.y);
    const float u = position.x - static_cast<float>(ix), v = position.y - static_cast<float>(iy);
    const FloatMap& H = heightMap;
    return {(1 - v) * (H(ix + 1, iy) - H(ix, iy)) + v * (H(ix + 1, iy + 1) - H(ix, iy + 1)),
            (1 - u) * (H(ix, iy + 1) - H(ix, iy)) + u * (H(ix + 1, iy + 1) - H(ix + 1, iy))};
}

void HydraulicErosion::Droplet::DepositSediment(float amount) { Spread(depositionBrush, amount); }

void HydraulicErosion::Droplet::ErodeSediment(float amount) { Spread(erosionBrush, -amount); }

void HydraulicErosion::Droplet::Spread(const Brush& brush, float amount) {
    // Must use the same x + w * y numbering as MakeBrush; the fraction of the position is ignored.
    const size_t cell = static_cast<size_t>(static_cast<int>(position.x) + mapWidth * static_cast<int>(position.y));
    const std::vector<int>& cells = brush.vertices[cell];
    const std::vector<float>& weights = brush.weights[cell];
    for (size_t k = 0; k < cells.size(); ++k)
        heightMap(cells[k] % mapWidth, cells[k] / mapWidth) += weights[k] * amount;
}
