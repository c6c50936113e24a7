/*
 * Maps the jumper's parts to colour slots and mesh indices, and completes a short or partly empty
 * colour list.
 */
#include "jumper/model/outfit_colors.h"

namespace OutfitColors {

// The slot equals the first index MeshesOf gives for the part, so one slot colours the whole part:
// slot 9 dresses meshes 9 to 12.
std::optional<size_t> SlotOf(Skin part) {
    switch (part) {
    case Skin::HELMET: return 2;
    case Skin::SHIRT: return 4;
    case Skin::SLEEVES: return 5;
    case Skin::GLOVES: return 7;
    case Skin::TROUSERS: return 9;
    case Skin::BOOTS: return 13;
    case Skin::SKIS: return 0;
    default: return std::nullopt;
    }
}

std::vector<size_t> MeshesOf(Skin part) {
    switch (part) {
    case Skin::HELMET: return {2};
    case Skin::SHIRT: return {4};
    case Skin::SLEEVES: return {5, 6};
    case Skin::GLOVES: return {7, 8};
    case Skin::TROUSERS: return {9, 10, 11, 12};
    case Skin::BOOTS: return {13, 14};
    case Skin::SKIS: return {0, 1};
    default: return {};
    }
}

std::vector<ColorS> WithDefaultsForMissing(const std::vector<ColorS>& colors, const std::vector<ColorS>& defaults) {
    std::vector<ColorS> result(skinObjectsNumber);
    for (size_t i = 0; i < skinObjectsNumber; ++i) {
        // Only four zeros count as missing; black with an alpha of 1 is kept.
        const bool usable =
            i < colors.size() && (colors[i].r != 0 || colors[i].g != 0 || colors[i].b != 0 || colors[i].a != 0);
        // With 3 profile colours and 10 defaults, slots 3 to 9 take defaults and 10 to 14 opaque
        // black.
        result[i] = usable ? colors[i] : i < defaults.size() ? defaults[i] : ColorS(0, 0, 0, 1);
    }
    return result;
}

}  // namespace OutfitColors
