// CreateColliderHelper: the component on each profile object that hands finished point lines to
// the object's 2D colliders. Its reduction step thins a dense profile line to the collider point
// budget of the models-quality settings; the in-run, landing-slope and addition builders use it.
#pragma once

#include "engine/core/component.h"

#include <glm/vec2.hpp>

#include <vector>

class CreateColliderHelper : public Component {
public:
    // `colliderPointsQuantity` is the budget the models-quality setting gives this hill (the
    // played hill's setting or the one for the other hills of the venue); the played hill gets
    // it once per profile part.
    static std::vector<glm::vec2> BLReduction(const std::vector<glm::vec2>& input_line, bool is_hill_to_play,
                                              int line_parts, int colliderPointsQuantity);
};
