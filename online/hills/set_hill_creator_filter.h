// SetHillCreatorFilter: the online hills browser's text filter, on its input field. When it starts
// it shows the browser's filter text; what the player types is cleaned to ASCII letters, digits and
// "-" and applied to every browser unless it is one or two characters long, too short to narrow
// the catalogue usefully.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <string_view>

class SetHillCreatorFilter : public Component {
public:
    // Fills the input from the last browser found, and binds the end of an edit to SetCustomFilter.
    void Start() override;
    void SetCustomFilter();
    // Only ASCII letters, digits and "-" are kept.
    static std::string Clean(std::string_view typed);
};
