// The templates of the object picker: its canvas, the picker panel with its title, back button and
// tile container, and the tile of one item. The picker registers them on its first opening.
#pragma once

namespace PickerTemplates {

inline constexpr const char* CanvasTemplate = "Prefabs/CanvasGeneric";
inline constexpr const char* ToolTemplate = "Prefabs/MultiSelectTool";
inline constexpr const char* ItemTemplate = "Prefabs/ItemMultiSelect";
inline constexpr const char* EmptyTemplate = "Prefabs/EmptyTxt";
// A tile is laid out at this size and shown scaled down in the picker's grid.
inline constexpr float TileSide = 850;

// Registers whichever of the four templates is not registered yet.
void Register();

}  // namespace PickerTemplates
