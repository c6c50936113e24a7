/*
 * Builds changed copies of point arrays: shifted, reversed, joined, cut or moved along one axis,
 * and converts between flat arrays and square or rectangular grids. No state is kept between
 * calls, so the order of calls is free. The array forms of ModifyVector and ReplaceVector run
 * their single-point forms on each element, so a change to the point rule reaches both. The
 * functions that take an index do plain iterator arithmetic and leave the range to the caller. The
 * grid functions share one layout, in which the flat array runs through the rows of one grid
 * column before it moves to the next column.
 */
#include "hill/geometry/operations.h"

#include "engine/core/log.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

glm::vec3 Operations::OffsetVector(glm::vec3 vec, glm::vec3 offset) { return vec + offset; }

std::vector<glm::vec3> Operations::OffsetVector(const std::vector<glm::vec3>& vec, glm::vec3 offset) {
    std::vector<glm::vec3> output(vec.size());
    for (size_t i = 0; i < vec.size(); ++i) output[i] = vec[i] + offset;
    return output;
}

std::vector<glm::vec3> Operations::ReverseVector(const std::vector<glm::vec3>& vec) {
    // Reading through the reverse iterators puts the last point first; an empty input gives an
    // empty result.
    return {vec.rbegin(), vec.rend()};
}

std::vector<glm::vec2> Operations::ReverseVector(const std::vector<glm::vec2>& vec) {
    return {vec.rbegin(), vec.rend()};
}

std::vector<glm::vec3> Operations::VectorMirroredZ(const std::vector<glm::vec3>& vc) {
    std::vector<glm::vec3> output(vc.size());
    // Negating z reflects the points across the plane z = 0, so the result is a true opposite side
    // only while the track's centre line lies at z = 0.
    for (size_t i = 0; i < vc.size(); ++i) output[i] = {vc[i].x, vc[i].y, -vc[i].z};
    return output;
}

std::vector<glm::vec3> Operations::MergeVectors(const std::vector<std::vector<glm::vec3>>& vcts) {
    std::vector<glm::vec3> output;
    // Arrays are joined in the order given and empty ones add nothing. Equal points where two
    // arrays meet are both kept.
    for (const auto& v : vcts) output.insert(output.end(), v.begin(), v.end());
    return output;
}

std::vector<glm::vec2> Operations::MergeVectors(const std::vector<std::vector<glm::vec2>>& vcts) {
    std::vector<glm::vec2> output;
    for (const auto& v : vcts) output.insert(output.end(), v.begin(), v.end());
    return output;
}

std::vector<glm::vec3> Operations::InsertIntoIndex(const std::vector<glm::vec3>& current, glm::vec3 add, int index) {
    std::vector<glm::vec3> output = current;
    // `index` may run from 0 to the size: 0 puts the point in front of the first one, the size
    // appends it. The points from `index` on move up by one.
    output.insert(output.begin() + index, add);
    return output;
}

std::vector<glm::vec2> Operations::InsertIntoIndex(const std::vector<glm::vec2>& current, glm::vec2 add, int index) {
    std::vector<glm::vec2> output = current;
    output.insert(output.begin() + index, add);
    return output;
}

std::vector<glm::vec2> Operations::InsertVector(const std::vector<glm::vec2>& vec, const std::vector<glm::vec2>& insert,
                                                int startIndex) {
    std::vector<glm::vec2> output = vec;
    // The insertion goes into the copy, so passing the same array as `vec` and `insert` is fine:
    // the source range stays valid while `output` grows.
    output.insert(output.begin() + startIndex, insert.begin(), insert.end());
    return output;
}

std::vector<glm::vec2> Operations::AddToEnd(const std::vector<glm::vec2>& current, glm::vec2 add) {
    std::vector<glm::vec2> output = current;
    output.push_back(add);
    return output;
}

std::vector<glm::vec3> Operations::RemoveAt(const std::vector<glm::vec3>& current, int index) {
    std::vector<glm::vec3> output = current;
    // `index` must name an existing point, 0 to size - 1; the end position cannot be erased.
    output.erase(output.begin() + index);
    return output;
}

std::vector<glm::vec2> Operations::RemoveAt(const std::vector<glm::vec2>& current, int index) {
    std::vector<glm::vec2> output = current;
    output.erase(output.begin() + index);
    return output;
}

std::vector<glm::vec2> Operations::RemoveLast(const std::vector<glm::vec2>& current) {
    // The array must hold at least one point, since the end iterator is stepped back by one.
    return {current.begin(), current.end() - 1};
}

std::vector<glm::vec3> Operations::Trim(const std::vector<glm::vec3>& current, int min_index, int max_index) {
    // The range constructor stops before its second iterator, so the + 1 is what includes
    // `max_index`. Indices 1 and 3 give the three points 1, 2 and 3. `max_index` must be below the
    // size.
    return {current.begin() + min_index, current.begin() + max_index + 1};
}

glm::vec3 Operations::ModifyVector(glm::vec3 vec, Axis axis, float value) {
    switch (axis) {
    case Axis::X: return {vec.x + value, vec.y, vec.z};
    case Axis::Y: return {vec.x, vec.y + value, vec.z};
    case Axis::Z: return {vec.x, vec.y, vec.z + value};
    }
    // Reached for a value outside the three axes, which leaves the point unchanged.
    return vec;
}

std::vector<glm::vec3> Operations::ModifyVector(const std::vector<glm::vec3>& vec, Axis axis, float value) {
    std::vector<glm::vec3> output(vec.size());
    for (size_t i = 0; i < vec.size(); ++i) output[i] = ModifyVector(vec[i], axis, value);
    return output;
}

glm::vec3 Operations::ReplaceVector(glm::vec3 vec, Axis axis, float value) {
    switch (axis) {
    case Axis::X: return {value, vec.y, vec.z};
    case Axis::Y: return {vec.x, value, vec.z};
    case Axis::Z: return {vec.x, vec.y, value};
    }
    return vec;
}

std::vector<glm::vec3> Operations::ReplaceVector(const std::vector<glm::vec3>& vec, Axis axis, float value) {
    std::vector<glm::vec3> output(vec.size());
    for (size_t i = 0; i < vec.size(); ++i) output[i] = ReplaceVector(vec[i], axis, value);
    return output;
}

std::vector<glm::vec2> Operations::Vec3ToVec2Array(const std::vector<glm::vec3>& vertices3D) {
    std::vector<glm::vec2> output(vertices3D.size());
    for (size_t i = 0; i < vertices3D.size(); ++i) output[i] = {vertices3D[i].x, vertices3D[i].y};
    return output;
}

std::vector<glm::vec3> Operations::Vec2ToVec3Array(const std::vector<glm::vec2>& vertices2D) {
    std::vector<glm::vec3> output(vertices2D.size());
    for (size_t i = 0; i < vertices2D.size(); ++i) output[i] = {vertices2D[i].x, vertices2D[i].y, 0};
    return output;
}

std::vector<glm::vec3> Operations::ChangeXtoZ(const std::vector<glm::vec3>& input) {
    std::vector<glm::vec3> output(input.size());
    // Swaps x and z and keeps y, so a second call restores the original points.
    for (size_t i = 0; i < input.size(); ++i) output[i] = {input[i].z, input[i].y, input[i].x};
    return output;
}

int Operations::FindIndexOfVector(glm::vec3 of, const std::vector<glm::vec3>& input) {
    for (size_t i = 0; i < input.size(); ++i) {
        const glm::vec3 d = input[i] - of;
        // Squared lengths are compared, which saves a square root: 9.9999994e-11 is about 0.00001
        // squared. A point 0.000005 away gives 2.5e-11 and matches, one 0.00002 away gives 4e-10
        // and does not. A NaN coordinate fails the comparison and so does not match.
        if (glm::dot(d, d) < 9.9999994e-11f) return static_cast<int>(i);
    }
    return -1;
}

glm::vec3 Operations::RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 angles) {
    constexpr float DegToRad = 0.017453292f;
    const glm::quat rz = glm::angleAxis(angles.z * DegToRad, glm::vec3(0, 0, 1));
    const glm::quat rx = glm::angleAxis(angles.x * DegToRad, glm::vec3(1, 0, 0));
    const glm::quat ry = glm::angleAxis(angles.y * DegToRad, glm::vec3(0, 1, 0));
    // A quaternion product acts from right to left, so z turns first. With the pivot at the origin
    // and angles (0, 90, 90), point (1, 0, 0) goes to (0, 1, 0) about z, and y then leaves it
    // there; turning about y first would end at (0, 0, -1).
    return pivot + (ry * rx * rz) * (point - pivot);
}

glm::vec3 Operations::CheckVectorNan(glm::vec3 input) {
    glm::vec3 output = input;
    if (std::isnan(output.x)) output.x = 1999;
    // A NaN y is also logged, while x and z are replaced without a message. Infinite coordinates
    // pass through unchanged.
    if (std::isnan(output.y)) {
        Log::Error("VECTOR VALUE IS NAN");
        output.y = 1999;
    }
    if (std::isnan(output.z)) output.z = 1999;
    return output;
}

FloatGrid Operations::VectorToMap(const std::vector<glm::vec3>& input, Axis axe) {
    // The grid is square and its side is rounded down: 9 points give 3 by 3, and 10 points also
    // give 3 by 3 with the last point left out. An empty input gives an empty grid.
    const size_t n = static_cast<size_t>(std::sqrt(static_cast<double>(input.size())));
    FloatGrid grid(n, std::vector<float>(n, 0));
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            const glm::vec3 p = input[i * n + j];
            // The outer index i becomes the column and j the row. With n = 3, input[5] has i = 1
            // and j = 2 and lands in grid[2][1].
            grid[j][i] = axe == Axis::X ? p.x : axe == Axis::Y ? p.y : p.z;
        }
    }
    return grid;
}

std::vector<glm::vec3> Operations::MergeMapsToVector(const FloatGrid& map_x, const FloatGrid& map_y,
                                                     const FloatGrid& map_z) {
    // The side comes from the rows of `map_x`; all three grids must be at least n by n.
    const size_t n = map_x.size();
    std::vector<glm::vec3> output(n * n);
    for (size_t i = 0; i < n; ++i) {
        // Uses the same index order as VectorToMap, so three grids taken from a square array along
        // X, Y and Z merge back into that array.
        for (size_t j = 0; j < n; ++j) output[i * n + j] = {map_x[j][i], map_y[j][i], map_z[j][i]};
    }
    return output;
}

std::vector<glm::vec3> Operations::MapToVector(const FloatGrid& map) {
    const size_t rows = map.size();
    // The first row sets the column count for all rows, so the others must be at least as long.
    // The test for zero rows keeps map[0] from being read on an empty grid.
    const size_t columns = rows == 0 ? 0 : map[0].size();
    std::vector<glm::vec3> output(rows * columns);
    for (size_t i = 0; i < columns; ++i) {
        for (size_t j = 0; j < rows; ++j) {
            // The cell's value becomes the height, its row the x and its column the z. In a grid
            // of 2 rows and 3 columns, map[1][2] goes to output[2 * 2 + 1], index 5, as (1, value,
            // 2).
            output[i * rows + j] = {static_cast<float>(j), map[j][i], static_cast<float>(i)};
        }
    }
    return output;
}

std::vector<glm::vec3> Operations::LinearOffsetModificationLength(const std::vector<glm::vec3>& vec, Axis axe,
                                                                  const LinearFunctionCalculator& lc) {
    std::vector<glm::vec3> output(vec.size());
    // Summing the segments in order gives the same running lengths as summing each from the start.
    float length = 0;
    for (size_t k = 0; k < vec.size(); ++k) {
        // Lengths are measured on the input, so offsets already applied do not stretch the running
        // length. Flat points at x = 0, 3 and 7 are evaluated at lengths 0, 3 and 7.
        if (k > 0) length += glm::distance(vec[k - 1], vec[k]);
        const float d = lc.CalculateParameter(length);
        switch (axe) {
        case Axis::X: output[k] = {vec[k].x + d, vec[k].y, vec[k].z}; break;
        case Axis::Y: output[k] = {vec[k].x, vec[k].y + d, vec[k].z}; break;
        case Axis::Z: output[k] = {vec[k].x, vec[k].y, vec[k].z + d}; break;
        // A value outside the three axes gives the origin here, whereas ModifyVector returns the
        // point unchanged.
        default: output[k] = {0, 0, 0}; break;
        }
    }
    return output;
}
