/*
 * Fills a new in-run with its full number of side shapes, fences and stairs, so a default record
 * has an entry for every index.
 */
#include "hill/records/in_run_properties.h"

#include "hill/records/hill_limits.h"

InRunProperties::InRunProperties() {
    side_shapes.reserve(HillLimits::ShapeSidesCount);
    for (int i = 0; i < HillLimits::ShapeSidesCount; ++i) side_shapes.emplace_back(i);
    fences.reserve(HillLimits::FencesCount);
    for (int i = 0; i < HillLimits::FencesCount; ++i) fences.emplace_back(HillLoader::BezierType::NAJAZD, i);
    stairs.reserve(HillLimits::StairsCount);
    for (int i = 0; i < HillLimits::StairsCount; ++i) stairs.emplace_back(i);
}
