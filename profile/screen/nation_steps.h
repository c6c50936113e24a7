// NationSteps: the nation picker's steps through the nations the game knows. Numbers without a
// nation are stepped over, and a stored value that is no nation's number reads as the unknown
// nation, so the picker always shows a flag and a code that belong together.
#pragma once

#include "hill/records/data_model.h"

namespace NationSteps {

// The highest nation number.
constexpr int CountriesCount = DataModel::CountriesValues - 1;

bool Exists(int nation);
// The next (or previous) nation from `nation`, wrapping past the ends.
DataModel::Countries Step(DataModel::Countries nation, bool up);
// The nation shown for a stored value: itself, or the unknown nation.
DataModel::Countries Shown(DataModel::Countries nation);

}  // namespace NationSteps
