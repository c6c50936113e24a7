// RenderTexture: a texture that cameras draw into (a camera's target) and that materials can then
// sample; its pixels live on the GPU and are read back through the renderer.
#pragma once

#include "engine/render/texture.h"

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool withDepth = true);
    static std::shared_ptr<RenderTexture> Create(int width, int height, bool withDepth = true);

    bool HasDepth() const { return withDepth; }
    bool IsRenderTarget() const override { return true; }

private:
    bool withDepth;
};
