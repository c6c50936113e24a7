// OutfitColors: which of a profile's 15 colour slots dress which part of the jumper, and the
// slots a profile leaves unusable. Plain data for PlayerPropertiesManager and its tests.
#pragma once

#include "hill/records/color_s.h"

#include <array>
#include <optional>
#include <vector>

enum class Skin { HELMET = 0, NARZUTKA = 1, SHIRT = 2, SLEEVES = 3, GLOVES = 4, TROUSERS = 5, BOOTS = 6, SKIS = 7 };

namespace OutfitColors {

inline constexpr size_t skinObjectsNumber = 15;
inline constexpr std::array<Skin, 8> Parts = {Skin::HELMET, Skin::NARZUTKA, Skin::SHIRT, Skin::SLEEVES,
                                              Skin::GLOVES, Skin::TROUSERS, Skin::BOOTS, Skin::SKIS};

// The slot a part's colour is read from; none for the bib, which is always black.
std::optional<size_t> SlotOf(Skin part);
// Indices into the outfit's mesh list that a part paints.
std::vector<size_t> MeshesOf(Skin part);
// An empty (missing) or all-zero slot is replaced by the default set's colour of that slot; the
// others stay. The result always has 15 slots.
std::vector<ColorS> WithDefaultsForMissing(const std::vector<ColorS>& colors, const std::vector<ColorS>& defaults);

}  // namespace OutfitColors
