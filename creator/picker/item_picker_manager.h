// Area creator/picker: the object picker of the creator: nested pickers of the catalogue's folders and the display of a chosen item.
// ItemPickerManager: the small display under an item-picker button that shows the chosen object's
// picture ("Frame/Icon") and name ("Frame/Name"). The canvases set it when they wire a button and
// the object picker after every choice.
#pragma once

#include "engine/core/component.h"
#include "terrain/objects/multi_select_item_data.h"

class GameObject;
class UiImage;

class ItemPickerManager : public Component {
public:
    static constexpr const char* IconPath = "Frame/Icon";
    static constexpr const char* NamePath = "Frame/Name";

    void SetPickedType(const MultiSelectItemData& it);
};

// Shows `item`'s picture on `image`; an item without one is a pink square.
void ShowItemIcon(UiImage& image, const MultiSelectItemData& item);
