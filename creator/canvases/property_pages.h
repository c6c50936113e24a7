// The creator's property pages: one scrolling page per tab of the hill and venue property
// canvases, holding a cell for every registry entry that has one (named as the registry wires it),
// and beside them the information buttons, colour swatches, randomize, copy and paste buttons and
// the covers of the switchable sections. The canvas builder places the pages under "Sections".
#pragma once

#include "engine/ui/ui_node.h"

#include <array>

namespace PropertyPages {

inline constexpr std::array<const char*, 8> HillTabs = {"PHYSICS", "IN-RUN", "COLUMNS", "SIDES",
                                                        "STAIRS",  "FENCE",  "LANDING", "SLOPE\nFENCE"};
inline constexpr std::array<const char*, 4> VenueTabs = {"VENUE", "TERRAIN", "FOREST", "OBJECTS"};
inline constexpr float CellHeight = 170;

// The eight pages of the hill's properties under `sections`, each `width` wide.
void BuildHillPages(UiNode sections, float width);
// The four pages of the venue's properties.
void BuildVenuePages(UiNode sections, float width);
// The object slots' row: a picker and a parameter button, the list's pitch high.
GameObject* BuildObjectSlotRow(GameObject* parent);

}  // namespace PropertyPages
