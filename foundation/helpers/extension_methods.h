// ExtensionMethods: list edits shared by the terrain and creator tools.
#pragma once

#include <vector>

class ExtensionMethods {
public:
    // Removes from `list` every array whose first two entries equal those of `items`. Every array
    // involved needs two entries; throws std::out_of_range otherwise.
    static void FindAndRemove(std::vector<std::vector<float>>& list, const std::vector<float>& items);
};
