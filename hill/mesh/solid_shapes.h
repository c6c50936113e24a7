// SolidShapes: small solids centred on z = 0 (boxes, discs, any outline extruded in z), each one
// flat-coloured mesh. The distance marker posts and their number labels are made of them.
#pragma once

#include "hill/mesh/mesh_data.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace SolidShapes {

MeshData Prism(const std::vector<glm::vec2>& outline, float depth, glm::vec4 color);
MeshData Box(glm::vec2 min, glm::vec2 max, float depth, glm::vec4 color);
MeshData Disc(glm::vec2 centre, float radius, float depth, glm::vec4 color);

}  // namespace SolidShapes
