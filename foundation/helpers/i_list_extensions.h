// IListExtensions: in-place reordering of lists (the season list editor).
#pragma once

#include "foundation/helpers/random_mine.h"

#include <cstddef>
#include <utility>
#include <vector>

class IListExtensions {
public:
    // The backward Fisher-Yates shuffle, so every order is equally likely; a list of one entry
    // or none uses no draw.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = Rng().IntBelow(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
    // Nothing for indices outside the list or equal ones.
    template <typename T>
    static void Swap(std::vector<T>& list, int firstIndex, int secondIndex) {
        int count = static_cast<int>(list.size());
        if (firstIndex < 0 || secondIndex < 0 || firstIndex >= count || secondIndex >= count ||
            firstIndex == secondIndex)
            return;
        std::swap(list[static_cast<std::size_t>(firstIndex)], list[static_cast<std::size_t>(secondIndex)]);
    }

    // The process-wide generator behind Shuffle, seeded once from system entropy.
    static RandomMine& Rng();
};
