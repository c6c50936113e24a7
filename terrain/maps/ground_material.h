// GroundMaterial: the lit material of a venue's ground in its season colour, shared by the
// terrain generator's ground and the skirts around each hill, so both read as that colour.
#pragma once

#include <glm/vec4.hpp>

#include <memory>

class Material;

std::shared_ptr<Material> GroundMaterial(glm::vec4 colour);
