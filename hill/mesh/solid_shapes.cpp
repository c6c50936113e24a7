/*
 * Each solid is an outline extruded by Prism; Box and Disc only lay out the points, both clockwise
 * in the x-y plane.
 */
#include "hill/mesh/solid_shapes.h"

#include "hill/mesh/mesh_generator.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace SolidShapes {

MeshData Prism(const std::vector<glm::vec2>& outline, float depth, glm::vec4 color) {
    MeshData solid = MeshGenerator::CreateSimpleObject(outline, depth, color, MeshGenerator::TextureType::SOLID);
    // Half the depth back puts the middle on z = 0: a depth of 2 moves the solid by -1.
    solid.Translate({0, 0, -depth / 2});
    return solid;
}

MeshData Box(glm::vec2 min, glm::vec2 max, float depth, glm::vec4 color) {
    return Prism({{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}}, depth, color);
}

MeshData Disc(glm::vec2 centre, float radius, float depth, glm::vec4 color) {
    // Enough sides to read as round on a post a few metres tall.
    constexpr int Sides = 20;
    std::vector<glm::vec2> outline;
    outline.reserve(Sides);
    for (int i = 0; i < Sides; ++i) {
        // The negative angle makes the points run clockwise, as in Box, in steps of 18 degrees.
        const float angle = -glm::two_pi<float>() * static_cast<float>(i) / Sides;
        outline.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return Prism(outline, depth, color);
}

}  // namespace SolidShapes
