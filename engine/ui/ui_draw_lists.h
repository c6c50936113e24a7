// Turning the UI into the renderer's 2D draw lists: a root canvas's tree into screen geometry, and
// that geometry (with glyph atlases and clip rectangles) into a DrawList2D. The UI module submits
// one list per root canvas in sorting order, then the text overlay on top; the benchmark and the
// offscreen tests call the pieces directly.
#pragma once

#include "engine/ui/graphic.h"

#include <vector>

class Canvas;
class DrawList2D;
class TextOverlay;
class UiTextureCache;

// The sort order the text overlay is submitted with: above every canvas.
constexpr int TextOverlaySortOrder = 1 << 20;

void BuildCanvasMesh(Canvas& canvas, UiMesh& mesh);
// Every quad's clip is -1 or one of the mesh's clips.
void AppendMesh(const UiMesh& mesh, DrawList2D& list, UiTextureCache& textures);
// Builds and hands to the renderer (when one runs) every canvas and the overlay's labels.
void SubmitUi(const std::vector<Canvas*>& rootCanvases, TextOverlay& overlay, UiTextureCache& textures);
