// Area creator/clipboard: copying and pasting one decorative element of a hill.
// ClipboardElements: the element lists whose copy and paste buttons the element panels carry, by
// the registry's selected list: the in-run's side shapes, stairs and fences and the landing slope's
// fences. Each acts on the element the panel has selected in the current hill; a paste reselects
// it so that the panel shows the pasted values.
#pragma once

#include "creator/registry/registry_entry.h"

namespace ClipboardElements {

// Copies the selected element of `list`; a list without copyable elements, or no element
// selected, is said so and leaves the clipboard empty.
void CopySelected(SelectedList list);
// Pastes the clipboard into the selected element of `list`; true when the element changed.
bool PasteIntoSelected(SelectedList list);

}  // namespace ClipboardElements
