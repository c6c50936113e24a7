// The mapping between the edited hill's model and its 25 profile points. A point's position is in
// the creator object's space: the model point plus the profile origin bezier_base_v. The points'
// controller places its scene objects with PointsFromHill and writes the model back with
// WriteHillFromPoints after each drag.
#pragma once

#include "creator/points/point_table.h"
#include "hill/records/hill_construction.h"
#include "hill/records/hill_loader.h"

#include <glm/vec2.hpp>

#include <array>

struct HillData;

// Positions by PointType.
using ProfilePoints = std::array<glm::vec2, PointTypeCount>;

inline glm::vec2& At(ProfilePoints& points, PointType type) { return points[static_cast<size_t>(Index(type))]; }
inline glm::vec2 At(const ProfilePoints& points, PointType type) { return points[static_cast<size_t>(Index(type))]; }

ProfilePoints PointsFromHill(const HillData& hill);
// Four model points, relative to `origin`. The extensions share their joint with the landing
// slope, so their own points SLm1 and SLp5 are never read.
BezierPoints GetBezierFromPoints(const ProfilePoints& points, glm::vec2 origin, HillLoader::BezierType type);
// The five curves, the in-run's base and the columns from the points; then the profile is re-based
// on the take-off edge, which becomes (0, 0) while the origin takes up the move.
void WriteHillFromPoints(HillData& hill, const ProfilePoints& points);

// A collapsed addition (all four points on one spot) laid out before the in-run's start, between
// just below the landing slope's start and just above the in-run's start.
bool IsAdditionCollapsed(const ProfilePoints& points);
void ExpandAddition(ProfilePoints& points);
// Whether the slope extensions were never placed (their end handle unset or on a neighbour).
bool ExtensionsUnplaced(const ProfilePoints& points);
// Extensions laid out every 15 m to the left of the slope's start and to the right of its end.
void ExpandExtension(ProfilePoints& points);

// A point's size for a camera distance: 0.1 up close, 10 at 500 m, growing on beyond.
float PointSizeForDistance(float distance);
