/*
 * Answers, for a background's art type, how many layers it has, how far each is shifted vertically
 * and which resource it uses. Stored type numbers go through ConvertParallaxType first.
 */
#include "presentation/parallax/parallax_art.h"

#include <map>

namespace ParallaxArt {

int ConvertParallaxType(int storedType) {
    // The index is the stored number: 2 becomes 7, while negative numbers and those from 11 up
    // pass unchanged. Convert only once, since 1 gives 6 and 6 would give 2.
    static constexpr std::array<int, 11> Older = {1, 6, 7, 3, 5, 8, 2, 1, 9, 4, 10};
    if (storedType >= 0 && storedType < static_cast<int>(Older.size())) return Older[storedType];
    return storedType;
}

int LayersNumber(int artType) {
    switch (artType) {
    case 11:
    case 13: return 7;
    case 12:
    case 14: return 6;
    default: return 5;
    }
}

std::array<float, MaxLayers> YOffset(int artType) {
    using Row = std::array<float, MaxLayers>;
    // Built on the first call and then reused. The position in a row is the layer number, and
    // layer 0 is never shifted.
    static const std::map<int, Row> rows = {
        {1, {0, 0.5f, 0.25f, 0, -0.35f, 0, 0}},
        {2, {0, 0, -0.5f, -0.8f, -1.3f, -1.4f, -1.5f}},
        {3, {0, -0.25f, -0.5f, -0.75f, -1.0f, -1.25f, -1.5f}},
        {4, {0, 0.5f, 0, 0.25f, -0.25f, 0, 0}},
        {5, {0, -0.4f, -0.5f, -0.75f, -0.7f, -1.25f, -1.5f}},
        {8, {0, -1.0f, -1.0f, -1.25f, -1.5f, -1.5f, -1.5f}},
        {9, {0, -1.5f, -1.5f, -1.75f, -2.25f, 0, 0}},
        {11, {0, -1.5f, -1.0f, -1.5f, -1.25f, -1.25f, -0.5f}},
        {12, {0, -1.0f, -1.25f, -1.0f, -0.5f, -0.5f, -1.5f}},
        {13, {0, -1.0f, -1.0f, -0.25f, -1.0f, -1.0f, -0.35f}},
        {14, {0, -2.0f, -2.0f, -2.0f, -2.5f, -2.5f, -2.5f}},
        {15, {0, -1.5f, -1.5f, -2.0f, -2.5f, -2.5f, -2.5f}},
        {16, {0, -1.0f, -2.5f, -2.5f, -2.5f, -2.5f, -2.5f}},
        {17, {0, -2.0f, -0.5f, -2.0f, -2.5f, -2.5f, -2.5f}},
        {18, {0, -1.5f, -2.0f, -2.0f, -2.5f, -2.5f, -2.5f}},
        {19, {0, -2.0f, -2.5f, -2.0f, -3.25f, -2.5f, -2.5f}},
        {99, {0, -1.5f, -2.5f, -0.25f, -0.5f, 0, 0}},
    };
    auto found = rows.find(artType);
    // Types without a row, such as 6, 7 and 10, share this fallback.
    return found != rows.end() ? found->second : Row{0, -1.5f, -1.5f, -1.5f, -1.5f, -1.5f, -1.5f};
}

std::string LayerResource(int artType, int layer) {
    // Layer 0 is the same resource for all types. Type 12, layer 3 gives
    // "Backgrounds/12/12.Layer3".
    if (layer == 0) return "Backgrounds/0/0.Layer0";
    const std::string t = std::to_string(artType);
    return "Backgrounds/" + t + "/" + t + ".Layer" + std::to_string(layer);
}

}  // namespace ParallaxArt
