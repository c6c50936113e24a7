// ParallaxHillShade: colours the played hill to match a random background: the in-run's model
// takes the shade searched from the reference colour, the landing slope and the addition a light
// tint of it, and in the dark theme the slope and addition take the theme's background colour.
#pragma once

#include <glm/vec4.hpp>

namespace ParallaxHillShade {

void SetHillShade(glm::vec4 reference);
void DarkMode();

}  // namespace ParallaxHillShade
