// Area terrain/skirts: the land around each hill.
// TGHelp1: the skirts that close the gap between the terrain grid and the sides of each landing
// slope: per hill a surface whose outline is the ring of edge cells of the terrain under that
// hill's landing slope, at terrain height, and whose inner vertices are the side edges of the
// venue's landing slopes, at slope height. Also the plane height the exact-height lookup uses.
#pragma once

#include "engine/geometry/triangulation.h"
#include "hill/mesh/mesh_data.h"
#include "terrain/grid/float_map.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

class GameObject;

class TGHelp1 {
public:
    // One point while an outline is ordered: the point, its x and z, its angle around the centroid.
    struct etam {
        glm::vec3 v3{0.0f};
        glm::vec2 v2{0.0f};
        float angle = 0.0f;
    };

    // "AroundHillParent" with one skirt per hill of the open venue.
    static GameObject* CreateTerrainAroundEachHill();
    static GameObject* CreateAround(int index);
    // Triangles whose centre lies on one of the `uncovered` outlines (x, z) are left out.
    static GameObject* Triangulate(const std::vector<glm::vec3>& inside, const std::vector<glm::vec3>& outsideHull,
                                   int index, const std::vector<std::vector<glm::vec2>>& uncovered = {});
    // The skirt's triangles as mesh data, with the faces looking up.
    static MeshData SkirtMesh(const std::vector<glm::vec3>& inside, const std::vector<glm::vec3>& outsideHull,
                              const std::vector<std::vector<glm::vec2>>& uncovered);

    // The terrain points of the cells where hill `index`'s slope-edge map is non-zero, in world units.
    static std::vector<glm::vec3> OutlinePoints(int index);
    // `ReplaceWith`'s value wherever `NonZero` is not 0, and 0 elsewhere.
    static FloatMap ReplaceMapValuesWhereNonZero(const FloatMap& NonZero, const FloatMap& ReplaceWith);

    // Clockwise around the centroid: ordering passes until one keeps the order, at most five.
    static std::vector<glm::vec3> OrderPointsClockwise(const std::vector<glm::vec3>& input);
    static std::vector<glm::vec3> OrderPointsClockwiseFunc(const std::vector<glm::vec3>& input);
    // The area centroid; (0, 0) for a polygon of no area.
    static glm::vec2 GetCentroid(const std::vector<glm::vec2>& poly);

    // Removes, in place, the points whose x and z are not inside the polygon's x and z; within 0.01
    // of the polygon's bounding box counts as outside.
    static std::vector<glm::vec3>& DeletePointsOutsideOfPolygon(std::vector<glm::vec3>& points,
                                                                const std::vector<glm::vec3>& polygon);
    // The first of every group of points sharing x and z.
    static std::vector<glm::vec3> DeleteSameValuesXZ(const std::vector<glm::vec3>& input);

    // Triangulator vertices: (x, z) with the height y as the attribute, and back.
    static std::vector<AttributedPoint> CV(const std::vector<glm::vec3>& points);
    static AttributedPoint VtV(glm::vec3 point);
    static std::vector<glm::vec3> VC(const std::vector<AttributedPoint>& vertices);
    // Each triangle's indices third, second, first, so that the faces look up.
    static std::vector<int> VC(const std::vector<std::array<int, 3>>& triangles);

    // (x, y, z) with y the height at (x, z) of the plane through a, b and c; a vertical plane
    // has no finite height.
    static glm::vec3 GetPointOnPlaneCalculation(float x, float z, glm::vec3 a, glm::vec3 b, glm::vec3 c);

    static std::vector<glm::vec2> ConvertV3toV2YZ(const std::vector<glm::vec3>& points);
    static glm::vec2 ConvertV3toV2YZ(glm::vec3 point);
    static glm::vec3 ConvertV2toV3YZ(glm::vec2 point);
    // Where the segment p0-p1 meets the plane, in I (zero when it does not).
    static bool SegmentPlane(glm::vec3 p0, glm::vec3 p1, glm::vec3 planeCenter, glm::vec3 planeNormal, glm::vec3& I);
    static bool CompareVectorValuesXZ(glm::vec3 a, glm::vec3 b);
};
