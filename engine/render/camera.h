// Camera: a view of the scene: perspective (vertical field of view) or orthographic (half height),
// clip planes, how it clears, the order among cameras (depth), which layers it sees, the part of
// its target it fills (viewport rect, 0..1), and its target (the screen or a render texture).
// Also the full-screen passes applied to its picture: pixelation, dithering and grain.
// Screen points are pixels of the target with (0, 0) at the bottom-left; their z is the distance
// in front of the camera in world units.
#pragma once

#include "engine/core/component.h"
#include "engine/math/ray.h"
#include "engine/render/render_texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

enum class CameraClearFlags { SOLID_COLOR, DEPTH, NOTHING };

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

// Full-screen passes over the camera's picture, in this order.
struct CameraEffects {
    // Blocks of `pixelSize` x `pixelSize` target pixels, each one colour (sampled at its centre),
    // counted from the viewport's bottom-left corner.
    bool pixelation = false;
    float pixelSize = 4.0f;
    // Chunky pixels: blocks the size of `chunkyTexture` (in target pixels), each the block's
    // colour times that texture times `chunkyColor`. Nothing happens while no texture is set.
    std::shared_ptr<Texture> chunkyTexture;
    glm::vec4 chunkyColor{1.0f};
    // Ordered (4 x 4 Bayer) dithering to `ditherLevels` steps per colour channel.
    bool dithering = false;
    int ditherLevels = 16;
    // Film grain: each pixel moves by up to +-`grainIntensity` of full brightness, new every frame.
    bool grain = false;
    float grainIntensity = 0.05f;

    bool Any() const { return pixelation || chunkyTexture || dithering || grain; }
};

class Camera : public Component {
public:
    // The first enabled camera on an object tagged "MainCamera", else null.
    static Camera* Main();
    // Enabled cameras in drawing order: render-texture targets first, then by depth.
    static std::vector<Camera*> AllCameras();

    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = false;
    float fieldOfView = 60.0f;  // vertical, degrees
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SOLID_COLOR;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0;
    int cullingMask = ~0;
    ViewportRect rect;
    std::shared_ptr<RenderTexture> targetTexture;
    CameraEffects effects;

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // Size of the target: the render texture or the screen.
    glm::ivec2 TargetSize() const;
    // The viewport in target pixels (x, y, width, height).
    glm::ivec4 PixelRect() const;
    // Sets `rect` from a viewport in target pixels.
    void SetPixelRect(const glm::ivec4& pixels);
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
};
