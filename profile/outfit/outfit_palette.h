// OutfitPalette: the builders of the SKIN section: the swatch rows of the outfit parts and the
// palette that opens over them. The profile screen places both; the palette stays hidden until a
// swatch is tapped and its "ClosePicker" button hides it again.
#pragma once

#include "jumper/model/outfit_colors.h"

#include <glm/glm.hpp>

#include <array>

class GameObject;

namespace OutfitPalette {

constexpr const char* CloseName = "ClosePicker";
constexpr int ColorsPerSection = 5;
// The fixed colours, from the plain section 0 to the bright section 3.
extern const std::array<std::array<glm::vec4, ColorsPerSection>, 4> SectionColors;
// The parts that have a swatch, in the order of their rows, with the rows' titles.
struct SwatchRow {
    Skin part;
    const char* title;
};
extern const std::array<SwatchRow, 8> Rows;

// The swatch rows, a list filling `parent`; each row is named after its part's title.
GameObject* BuildSwatches(GameObject* parent, bool landscape);
// The hidden palette over the whole of `parent`; it fits a landscape screen too.
GameObject* BuildPalette(GameObject* parent);

}  // namespace OutfitPalette
