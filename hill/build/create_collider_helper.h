// CreateColliderHelper: the component on each profile object that hands finished point lines to
// the object's 2D colliders and draws the flat outline line of the 2D render mode. Its reduction
// step thins a dense profile line to the collider point budget of the models-quality settings;
// the in-run, landing-slope and addition builders use it.
#pragma once

#include "engine/core/component.h"
#include "hill/geometry/operations.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

class CreateColliderHelper : public Component {
public:
    // `colliderPointsQuantity` is the budget the models-quality setting gives this hill (the
    // played hill's setting or the one for the other hills of the venue); the played hill gets
    // it once per profile part.
    static std::vector<glm::vec2> BLReduction(const std::vector<glm::vec2>& input_line, bool is_hill_to_play,
                                              int line_parts, int colliderPointsQuantity);

    // The object's polygon collider gets exactly these points as its outline.
    void SetPolygonCollider(const std::vector<glm::vec2>& points);
    void SetPolygonCollider(const std::vector<glm::vec3>& points);
    // The first edge collider on the object or below it gets these points.
    void SetEdgeCollider(const std::vector<glm::vec2>& points);
    // The white outline of the 2D render mode: the in-run drops 50 m at its lower end, the slope
    // closes back under its start; any other part draws nothing.
    void SetLine(PolygonType type, const std::vector<glm::vec3>& passed_vertices);
    static std::vector<glm::vec3> LinePositions(PolygonType type, const std::vector<glm::vec3>& passed_vertices);
};
