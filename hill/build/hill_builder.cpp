/*
 * Works out whole-metre distances as plain numbers and draws nothing itself. The sparse densities
 * pick a step and list its multiples below K, while the densest one and the marker posts sort
 * distances into four groups around K, the middle and HS. The order of those groups is a contract
 * with the caller, which picks a colour by list index.
 */
#include "hill/build/hill_builder.h"

#include <cstdint>
#include <cstdlib>

std::vector<HillBuilder::Distances> HillBuilder::CalculateLines(int k_point, int hill_size, int linesDensity) {
    switch (linesDensity) {
    case 0: return {CalculateLinesLess(k_point, hill_size)};
    case 1: return {CalculateLinesMore(k_point, hill_size, 10)};
    case 2: return {CalculateLinesMore(k_point, hill_size, 20)};
    case 3: return {CalculateLinesMore(k_point, hill_size, 50)};
    case 4: return {CalculateLinesMore(k_point, hill_size, 100)};
    case 5: return CalculateLinesEach1m(k_point, hill_size);
    default: return {};
    }
}

HillBuilder::Distances HillBuilder::CalculateLinesLess(int k_point, int) {
    int step = 100;
    if (k_point <= 30) {
        step = 5;
    } else if (k_point <= 50) {
        step = 10;
    } else if (k_point <= 100) {
        step = 25;
    } else if (k_point <= 400) {
        step = 50;
    }
    return Multiples(k_point, step);
}

HillBuilder::Distances HillBuilder::CalculateLinesMore(int k_point, int, int maximumQuantity) {
    return Multiples(k_point, GetStep(k_point / (maximumQuantity + 1)));
}

HillBuilder::Distances HillBuilder::Multiples(int k_point, int step) {
    // Taking off 0.1 keeps K itself out when it is a multiple: K = 100 with step 25 gives 99.9 /
    // 25, so 3 lines and not 4. When no multiple fits, the result is the single distance 0, so
    // back() below has an element to read.
    const int n = static_cast<int>((static_cast<float>(k_point) - 0.1f) / static_cast<float>(step));
    if (n <= 0) return {0};
    Distances lines;
    for (int i = 1; i <= n; ++i) lines.push_back(i * step);
    // A line this close to K would crowd the K line.
    if (std::abs(lines.back() - k_point) <= 4) lines.pop_back();
    return lines;
}

// K = 120 and HS = 134 give 20 to 119, 121 to 126, 127 to 133 and 135 to 148; K and HS are in none
// of the lists.
std::vector<HillBuilder::Distances> HillBuilder::CalculateLinesEach1m(int k_point, int hill_size) {
    const int d = std::abs(hill_size - k_point);
    const int s = k_point > 50 ? 20 : (k_point > 10 ? 10 : 1);
    std::vector<Distances> lists(4);
    for (int i = s; i <= k_point - 1; ++i) lists[0].push_back(i);
    for (int i = k_point + 1; i <= k_point + d / 2 - 1; ++i) lists[1].push_back(i);
    for (int i = k_point + d / 2; i <= hill_size - 1; ++i) lists[2].push_back(i);
    for (int i = hill_size + 1; i <= hill_size + d; ++i) lists[3].push_back(i);
    return lists;
}

std::vector<HillBuilder::Distances> HillBuilder::CalculateIndicators(int k_point, int hill_size, int indicatorsStart,
                                                                     int indicatorsEnd, int indicatorsSpacing) {
    const int middle = k_point + std::abs((hill_size - k_point) / 2);
    // A spacing of zero or less would keep the loop from moving forward, so the smallest step is
    // one metre.
    const int spacing = indicatorsSpacing < 2 ? 1 : indicatorsSpacing;
    std::vector<Distances> lists(4);
    // Counted in 64 bits: a spacing as large as an int steps past the largest one.
    for (int64_t distance = indicatorsStart; distance <= indicatorsEnd; distance += spacing) {
        if (distance == k_point || distance == hill_size) continue;
        const int at = static_cast<int>(distance);
        if (at < k_point) {
            lists[0].push_back(at);
        } else if (at > hill_size) {
            lists[3].push_back(at);
        } else if (at < middle) {
            lists[1].push_back(at);
        } else {
            lists[2].push_back(at);
        }
    }
    return lists;
}

int HillBuilder::GetStep(int minStep) {
    for (int step : {5, 10, 15, 20, 25, 50, 100}) {
        if (step > minStep) return step;
    }
    return 100;
}
