/*
 * Filters out malformed references before the template loader; testing the size first keeps
 * reference[0] valid.
 */
#include "terrain/forest/forest_generator_helper.h"

ObjectTemplate ForestGeneratorHelper::GetObject(const std::vector<std::string>& reference, int) {
    if (reference.size() != 2 || reference[0] == TerrainObjectsHelper::emptyPath) return nullptr;
    return TerrainObjectsHelper::LoadTemplate(reference);
}
