// Area ui/results: the results overlay between jumps and series, the results scene's table, their rows and heights, its views and options.
// ButtonManagerv2: the results scene's switch between the hill's competition and the overall
// standings, on its button in the table's top row and on the left and right swipes over the table.
#pragma once

#include "engine/core/component.h"

class ButtonManagerv2 : public Component {
public:
    // Takes over its button's clicks.
    void Awake() override;
    // The table in the other view; false, and nothing printed, once the competition is finished.
    bool Switch();
};
