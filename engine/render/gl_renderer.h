// GlRenderer: the renderer on OpenGL ES 3 through the window's context (works under SDL's
// "offscreen" driver on Mesa's software rasteriser, so tests and benchmarks read real pixels).
// The frame is drawn into an offscreen frame buffer of the screen's size, then shown; read-backs
// and screenshots come from that buffer. One shadow map follows the main camera up to
// RenderSettings::shadowDistance.
#pragma once

#include "engine/render/renderer.h"

#include <memory>

class Window;

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;

    // False when the window has no GLES context or the shaders did not build (logged).
    bool Ready() const;

    Image ReadPixels(int x, int y, int width, int height) override;
    Image ReadPixels(const RenderTexture& texture) override;
    using Renderer::ReadPixels;

    struct FrameStats {
        int drawCalls = 0;
        int triangles = 0;
        // The shadow map the frame drew: its resolution (0 when it drew none), whether the
        // receivers filtered it and its cascades.
        int shadowMapResolution = 0;
        bool softShadows = false;
        // The slices of the shadow distance it was split into.
        int shadowCascades = 0;
    };
    const FrameStats& LastFrameStats() const;

protected:
    void Render(const std::vector<Overlay>& overlays) override;

private:
    struct State;
    Window& window;
    std::unique_ptr<State> state;
};
