// DrawingRenderer: a headless renderer that says it draws frames, as the windowed game's does, so
// that a test without a window sees the work only a picture needs done (cloth, particles,
// shadows, the hill's flat meshes).
#pragma once

#include "engine/render/renderer.h"

class DrawingRenderer : public NullRenderer {
public:
    bool DrawsFrames() const override { return true; }
};
