// ForestGeneratorHelper: the template of a forest or free-object slot's catalogue reference.
#pragma once

#include "terrain/objects/terrain_objects_helper.h"

#include <string>
#include <vector>

class ForestGeneratorHelper {
public:
    // Nothing for a reference that is not a pair, the empty folder, or one outside the catalogue.
    // The colour set does not change the template.
    static ObjectTemplate GetObject(const std::vector<std::string>& reference, int colors_set = 0);
};
