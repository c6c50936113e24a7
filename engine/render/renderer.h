// Renderer: the engine module that draws each frame at the end of the frame: every enabled camera
// (render-texture targets first, then by depth) with the mesh renderers, lines, trails and
// particles of the layers it sees, the camera's full-screen passes, then the submitted 2D
// overlays in sort order. GlRenderer draws with OpenGL ES 3; NullRenderer (headless) draws
// nothing while every component still works.
#pragma once

#include "engine/core/engine.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"

#include <filesystem>
#include <optional>
#include <vector>

class Camera;

class Renderer : public EngineModule {
public:
    Renderer();
    ~Renderer() override;

    // The renderer of the running engine, or null.
    static Renderer* Current();

    // Drawn after the 3D scene of this frame only: on the screen when `camera` is null, else into
    // that camera's target and viewport. Lower sort orders are drawn first.
    void SubmitOverlay(const DrawList2D& list, int sortOrder, const Camera* camera = nullptr);

    // Pixels of the last drawn frame, rows from the bottom; empty when nothing was drawn.
    virtual Image ReadPixels(int x, int y, int width, int height) = 0;
    Image ReadPixels();
    virtual Image ReadPixels(const RenderTexture& texture) = 0;
    // Writes the last drawn frame as a PNG; false (logged) when there is none or writing failed.
    bool Screenshot(const std::filesystem::path& path);
    // False for a renderer that never draws, so that work only drawing needs can be skipped.
    virtual bool DrawsFrames() const { return true; }
    // Whether the running engine has a renderer that draws frames: without one, nothing can see
    // cloth or particles move, so they hold still.
    static bool FramesDrawn();

    void EndFrame() override;

protected:
    struct Overlay {
        DrawList2D list;
        int sortOrder;
        const Camera* camera;
    };
    // Draws one frame; overlays arrive sorted.
    virtual void Render(const std::vector<Overlay>& overlays) = 0;

private:
    std::vector<Overlay> overlays;
};

class NullRenderer : public Renderer {
public:
    Image ReadPixels(int, int, int, int) override { return {}; }
    Image ReadPixels(const RenderTexture&) override { return {}; }
    using Renderer::ReadPixels;
    bool DrawsFrames() const override { return false; }

protected:
    void Render(const std::vector<Overlay>&) override {}
};
