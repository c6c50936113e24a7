// HillBuilder: which distances of a landing slope get a distance line and which get a distance
// marker post, from K, HS and the slope's density and marker settings. The built hill draws them
// along its measurement line.
#pragma once

#include <vector>

class HillBuilder {
public:
    using Distances = std::vector<int>;

    // One list for densities 0 to 4, four lists for density 5 (every metre), none otherwise.
    static std::vector<Distances> CalculateLines(int k_point, int hill_size, int linesDensity);
    static Distances CalculateLinesLess(int k_point, int hill_size);
    static Distances CalculateLinesMore(int k_point, int hill_size, int maximumQuantity);
    // Before K, K to the middle of K and HS, the middle to HS, beyond HS.
    static std::vector<Distances> CalculateLinesEach1m(int k_point, int hill_size);
    // The same four groups, from `indicatorsStart` to `indicatorsEnd` every `indicatorsSpacing`
    // metres; K and HS themselves are left out.
    static std::vector<Distances> CalculateIndicators(int k_point, int hill_size, int indicatorsStart,
                                                      int indicatorsEnd, int indicatorsSpacing);
    // The first of 5, 10, 15, 20, 25, 50, 100 above `minStep`; 100 when none is.
    static int GetStep(int minStep);

private:
    static Distances Multiples(int k_point, int step);
};
