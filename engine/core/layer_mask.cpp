/*
 * Keeps one table of layer names, where an empty string marks an unnamed layer, and turns names
 * into indices and mask bits. Lookups, naming and Reset all share that table without a lock, so
 * renaming must not overlap other calls.
 */
#include "engine/core/layer_mask.h"

#include "engine/core/assert.h"

#include <array>

namespace {

std::array<std::string, LayerMask::LayerCount> BuiltInNames() {
    std::array<std::string, LayerMask::LayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names = BuiltInNames();
    return names;
}

}  // namespace

void LayerMask::Reset() { Names() = BuiltInNames(); }

void LayerMask::SetLayerName(int layer, std::string name) {
    SKIJUMP_ASSERT(layer >= 0 && layer < LayerCount);
    if (layer < 0 || layer >= LayerCount) return;
    Names()[layer] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < LayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

int LayerMask::NameOrAdd(std::string_view name) {
    if (const int known = NameToLayer(name); known >= 0 || name.empty()) return known;
    auto& names = Names();
    // Unnamed layers below 8 are passed over, so with 8 and 9 taken a new name gets 10.
    for (int layer = 8; layer < LayerCount; ++layer)
        if (names[layer].empty()) {
            names[layer] = std::string(name);
            return layer;
        }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Names()[layer];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, which Of turns into 0. "Default" and "UI" give 1 | 32 = 33.
    for (std::string_view name : names) mask |= Of(NameToLayer(name));
    return mask;
}
