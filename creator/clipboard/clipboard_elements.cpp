#include "creator/clipboard/clipboard_elements.h"

#include "creator/clipboard/hill_creator_clipboard.h"
#include "creator/registry/entry_rows.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "hill/records/hill_data.h"

#include <vector>

namespace ClipboardElements {
namespace {

// The list's element at the panel's selected index, or null.
template <typename Element>
Element* At(std::vector<Element>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

// The registry item whose value is the list's selected index.
struct Selection {
    ItemParentType parent;
    ItemType indexItem;
    int index;
};

// Calls `act` with the selected element of `list` and its selection; false when there is none.
template <typename Act>
bool WithSelected(SelectedList list, Act&& act) {
    HillData* hill = CurrentHill();
    if (!hill) return false;
    InRunProperties& inrun = hill->inrun;
    const auto run = [&](auto* element, Selection selection) {
        if (!element) return false;
        act(*element, selection);
        return true;
    };
    switch (list) {
    case SelectedList::SIDE_SHAPE:
        return run(At(inrun.side_shapes, inrun.side_shape_index),
                   {ItemParentType::INRUN, ItemType::SHAPE_SIDE_INDEX, inrun.side_shape_index});
    case SelectedList::STAIRS:
        return run(At(inrun.stairs, inrun.stairs_index),
                   {ItemParentType::INRUN, ItemType::STAIRS_INDEX, inrun.stairs_index});
    case SelectedList::INRUN_FENCE:
        return run(At(inrun.fences, inrun.fence_index),
                   {ItemParentType::INRUN, ItemType::FENCE_INDEX, inrun.fence_index});
    case SelectedList::SLOPE_FENCE:
        return run(At(hill->slope.fences, hill->slope.fence_index),
                   {ItemParentType::SLOPE, ItemType::FENCE_INDEX, hill->slope.fence_index});
    case SelectedList::NONE: break;
    }
    return false;
}

// What a copy button with nothing copyable behind it hands the clipboard.
struct NoElement {};

}  // namespace

void CopySelected(SelectedList list) {
    const bool copied =
        WithSelected(list, [](const auto& element, Selection) { HillCreatorClipboard::CopyToClipboard(element); });
    if (!copied) HillCreatorClipboard::CopyToClipboard(NoElement{});
}

bool PasteIntoSelected(SelectedList list) {
    bool pasted = false;
    const bool found = WithSelected(list, [&](auto& element, Selection selection) {
        pasted = HillCreatorClipboard::PasteFromClipboard(element);
        if (pasted)
            HillCreatorVariablesStorage::OpenPropertiesOfIndex(selection.parent, selection.indexItem, selection.index);
    });
    if (!found) {
        NoElement none;
        HillCreatorClipboard::PasteFromClipboard(none);
    }
    return pasted;
}

}  // namespace ClipboardElements
