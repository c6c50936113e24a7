/*
 * Sets up an RGBA8 texture that holds no pixels on the CPU side.
 */
#include "engine/render/render_texture.h"

RenderTexture::RenderTexture(int w, int h, bool depth) : Texture(w, h, TextureFormat::RGBA8, {}), withDepth(depth) {
    pixels.clear();
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int w, int h, bool depth) {
    return std::make_shared<RenderTexture>(w, h, depth);
}
