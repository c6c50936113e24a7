// LayerMask: the project's named object layers (0..31) and bit masks over them. Physics ray casts,
// the layer collision matrix and camera culling all filter by these masks; the game names its own
// layers ("Ground", "Track&Flight", ...) once at start-up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class LayerMask {
public:
    static constexpr int LayerCount = 32;
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
    static constexpr uint32_t Nothing = 0u;

    // Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named
    // from the start; the others until the game names them.
    static void SetLayerName(int layer, std::string name);
    // Forgets the game's names: only the layers named from the start keep theirs.
    static void Reset();
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer of that name, naming the first unnamed game layer (8 and up) after it when no layer
    // has it yet; -1 when every layer is taken.
    static int NameOrAdd(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Of(int layer) { return layer >= 0 && layer < LayerCount ? 1u << layer : 0u; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }
};
