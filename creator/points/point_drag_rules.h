// Where a dragged profile point may go: each point keeps its side of the points that limit it (a
// curve's start left of its start handle, its end right of its end handle, the in-run's base left
// of and below the take-off edge, the columns' ends in order within 5 m around the in-run).
#pragma once

#include "creator/points/profile_mapping.h"

struct DragOutcome {
    glm::vec2 position{0};
    // An in-run point moved, so the test jumps must be simulated again.
    bool movesInRun = false;
    // The addition was collapsed on one spot: the drag ends and the addition is laid out instead.
    bool expandsAddition = false;
};

// The new position of `type` for the drag target `target`, with the other points at `points`.
DragOutcome ApplyDragRule(PointType type, glm::vec2 target, const ProfilePoints& points);
