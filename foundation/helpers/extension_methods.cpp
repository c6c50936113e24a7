/*
 * Deletes matching arrays by value, one erase per match found in a copy of the list.
 */
#include "foundation/helpers/extension_methods.h"

#include <algorithm>

void ExtensionMethods::FindAndRemove(std::vector<std::vector<float>>& list, const std::vector<float>& items) {
    float x = items.at(0), y = items.at(1);
    // Iterating a copy matters because erase invalidates iterators into list.
    std::vector<std::vector<float>> snapshot = list;
    for (const std::vector<float>& entry : snapshot) {
        if (entry.at(0) != x || entry.at(1) != y) continue;
        auto first = std::find(list.begin(), list.end(), entry);
        if (first != list.end()) list.erase(first);
    }
}
