// KvrCupSectionPicker: the cup scene's results tabs, the current competition's results (0) and
// the standings (1), on the tab bar under "CanvasX". A switch prints the table again in the chosen
// view from its first page; a tap also asks the server for that view's results.
#pragma once

#include "engine/core/component.h"

class KvrCupSectionPicker : public Component {
public:
    static constexpr int Sections = 2;

    // The bar becomes the tournament-results bar (its last tab stored) with this as its handler.
    void Awake() override;
    void SwitchedSection(int section, bool isUserAction);
};
