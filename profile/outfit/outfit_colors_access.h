// OutfitColorsAccess: a part's colour in the current profile, through the jumper's outfit colourer
// when the scene shows a jumper (so that the model is recoloured too), else in the profile alone.
// A part without a slot reads as opaque black and keeps nothing.
#pragma once

#include "hill/records/color_s.h"
#include "jumper/model/outfit_colors.h"

namespace OutfitColorsAccess {

ColorS Get(Skin part);
void Set(Skin part, const ColorS& colour);

}  // namespace OutfitColorsAccess
