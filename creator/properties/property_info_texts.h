// PropertyInfoTexts: what the creator's information buttons beside the physics cells tell the
// player, with the default of each value taken from the hill records, so the texts never drift
// from the defaults a new hill gets. The creator's canvases show them in a simple dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class PropertyInfoTexts {
public:
    // The text of the information button `button` ("GateInfo"); none for another name.
    static std::optional<std::string> Of(std::string_view button);
};
