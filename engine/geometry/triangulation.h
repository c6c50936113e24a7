// Triangulation: constrained Delaunay triangulation of points and segments, and of polygons with
// holes, in the plane. The hill mesh builder triangulates profile outlines with it; the terrain
// and the hill creator use it for their own outlines.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <vector>

struct Triangulation {
    // The input points first, in input order; points where constraint segments cross each other
    // follow them.
    std::vector<glm::vec2> points;
    // Indices into `points`, counter-clockwise.
    std::vector<std::array<int, 3>> triangles;
};

// Every triangle of the convex hull of the points, with the segments (index pairs) as edges.
Triangulation TriangulateConstrained(const std::vector<glm::vec2>& points,
                                     const std::vector<std::array<int, 2>>& segments);

// The triangles inside a closed outline and outside its holes (odd nesting counts as inside, so a
// hole is cut out whatever the orientation of the loops). The points are the outline's, then
// each hole's in order. Repeated points share the index of their first occurrence.
Triangulation TriangulatePolygon(const std::vector<glm::vec2>& outline,
                                 const std::vector<std::vector<glm::vec2>>& holes = {});

// A point of the plane carrying one value through the triangulation (a height, say).
struct AttributedPoint {
    glm::vec2 position{0.0f};
    float attribute = 0.0f;
};

struct AttributedTriangulation {
    // The contour's points, then the free points, in input order (a repeated position keeps its
    // first occurrence's index); points where contour edges cross follow, with the attribute
    // interpolated along the nearest contour edge.
    std::vector<AttributedPoint> points;
    // Indices into `points`, counter-clockwise.
    std::vector<std::array<int, 3>> triangles;
};

// The triangles inside one closed contour (consecutive points joined, the last to the first),
// with the free points as further vertices; nothing outside the contour remains, and free points
// outside it touch no triangle.
AttributedTriangulation TriangulateInsideContour(const std::vector<AttributedPoint>& contour,
                                                 const std::vector<AttributedPoint>& freePoints);
