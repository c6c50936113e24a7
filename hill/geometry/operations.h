// Operations: whole-array edits of 2D and 3D point arrays (x along the hill, y up, z across the
// track), each returning a new array and leaving its input untouched. The hill builders, the
// terrain generator (grids), the cameras, trails and jumper animation (single-point edits and
// rotation), the distance measurement and the hill creator share them.
#pragma once

#include "hill/geometry/linear_function_calculator.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

enum class Axis { X = 0, Y = 1, Z = 2 };

enum class PolygonType { IN_RUN = 0, SLOPE = 1, ADDITION = 2 };

// Rows first: grid[row][column].
using FloatGrid = std::vector<std::vector<float>>;

class Operations {
public:
    static glm::vec3 OffsetVector(glm::vec3 vec, glm::vec3 offset);
    static std::vector<glm::vec3> OffsetVector(const std::vector<glm::vec3>& vec, glm::vec3 offset);
    static std::vector<glm::vec3> ReverseVector(const std::vector<glm::vec3>& vec);
    static std::vector<glm::vec2> ReverseVector(const std::vector<glm::vec2>& vec);
    static std::vector<glm::vec3> VectorMirroredZ(const std::vector<glm::vec3>& vc);
    static std::vector<glm::vec3> MergeVectors(const std::vector<std::vector<glm::vec3>>& vcts);
    static std::vector<glm::vec2> MergeVectors(const std::vector<std::vector<glm::vec2>>& vcts);
    static std::vector<glm::vec3> InsertIntoIndex(const std::vector<glm::vec3>& current, glm::vec3 add, int index);
    static std::vector<glm::vec2> InsertIntoIndex(const std::vector<glm::vec2>& current, glm::vec2 add, int index);
    static std::vector<glm::vec2> InsertVector(const std::vector<glm::vec2>& vec, const std::vector<glm::vec2>& insert,
                                               int startIndex);
    static std::vector<glm::vec2> AddToEnd(const std::vector<glm::vec2>& current, glm::vec2 add);
    static std::vector<glm::vec3> RemoveAt(const std::vector<glm::vec3>& current, int index);
    static std::vector<glm::vec2> RemoveAt(const std::vector<glm::vec2>& current, int index);
    static std::vector<glm::vec2> RemoveLast(const std::vector<glm::vec2>& current);
    // Both ends included.
    static std::vector<glm::vec3> Trim(const std::vector<glm::vec3>& current, int min_index, int max_index);
    // Adds `value` to the chosen coordinate.
    static glm::vec3 ModifyVector(glm::vec3 vec, Axis axis, float value);
    static std::vector<glm::vec3> ModifyVector(const std::vector<glm::vec3>& vec, Axis axis, float value);
    // Sets the chosen coordinate to `value`.
    static glm::vec3 ReplaceVector(glm::vec3 vec, Axis axis, float value);
    static std::vector<glm::vec3> ReplaceVector(const std::vector<glm::vec3>& vec, Axis axis, float value);
    static std::vector<glm::vec2> Vec3ToVec2Array(const std::vector<glm::vec3>& vertices3D);
    static std::vector<glm::vec3> Vec2ToVec3Array(const std::vector<glm::vec2>& vertices2D);
    static std::vector<glm::vec3> ChangeXtoZ(const std::vector<glm::vec3>& input);
    // The first point within about 0.00001 of `of`, or -1.
    static int FindIndexOfVector(glm::vec3 of, const std::vector<glm::vec3>& input);
    // Euler angles in degrees, applied about z, then x, then y.
    static glm::vec3 RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 angles);
    // NaN coordinates become 1999, a value far outside any hill that a reader notices.
    static glm::vec3 CheckVectorNan(glm::vec3 input);
    static FloatGrid VectorToMap(const std::vector<glm::vec3>& input, Axis axe);
    static std::vector<glm::vec3> MergeMapsToVector(const FloatGrid& map_x, const FloatGrid& map_y,
                                                    const FloatGrid& map_z);
    static std::vector<glm::vec3> MapToVector(const FloatGrid& map);
    // Point k gets lc(L_k) added to the chosen coordinate, L_k being the polyline's running
    // length up to point k: how decorations follow a profile with a height or width that varies
    // along its length.
    static std::vector<glm::vec3> LinearOffsetModificationLength(const std::vector<glm::vec3>& vec, Axis axe,
                                                                 const LinearFunctionCalculator& lc);
};
