// Area creator/canvases: the creator's nine screens, their menus, tab bars and buttons.
// CanvasLinks: the creator parts the canvas buttons open but that live elsewhere: the element
// clipboard and the terrain-object picker and parameter window. Each is a function their owner
// installs when its scene is built; a button whose part is not installed does nothing, so the
// canvases work (and are tested) without them.
#pragma once

#include "creator/registry/property_key.h"
#include "hill/records/terrain_properties.h"

#include <functional>

class Transform;

struct CanvasLinks {
    using Action = std::function<void()>;
    // Hands the picked catalogue item's identifying pair to the slot.
    using OnPicked = std::function<void(const TerrainObjectSlot& picked)>;

    // Copies the element of the list `item` under `section` (a fence, stairs or side shape) that
    // the panel shows into the creator clipboard.
    static inline std::function<void(ItemParentType section, ItemType item)> CopyElement;
    // Replaces that element with the clipboard's content; true when it did.
    static inline std::function<bool(ItemParentType section, ItemType item)> PasteElement;
    // Shows `slot` on the item display below the button, when it has one.
    static inline std::function<void(Transform& button, const TerrainObjectSlot& slot)> ShowPickedItem;
    // Opens the multi-select picker at the button over the catalogue, starting from `current`.
    static inline std::function<void(Transform& button, const PropertyKey& key, OnPicked onPicked)> OpenItemPicker;
    // Opens the parameter window of the slot `key`; it writes the parameters back when it closes.
    static inline std::function<void(const PropertyKey& key)> OpenParametersWindow;

    static void Reset();
};
