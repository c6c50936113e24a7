/*
 * Empties the five static hooks, which would otherwise outlast a scene.
 */
#include "creator/canvases/canvas_links.h"

void CanvasLinks::Reset() {
    CopyElement = {};
    PasteElement = {};
    ShowPickedItem = {};
    OpenItemPicker = {};
    OpenParametersWindow = {};
}
