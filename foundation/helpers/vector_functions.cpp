/*
 * Applies the 2D rotation matrix after converting degrees to radians: (1, 0) turned by 90 becomes
 * about (0, 1).
 */
#include "foundation/helpers/vector_functions.h"

#include <cmath>

glm::vec2 VectorFunctions::Rotate(glm::vec2 v, float degrees) {
    float a = degrees * 0.017453292f;
    float c = std::cos(a);
    float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
