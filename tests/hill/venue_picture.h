// What the venue picture tests share: an orthographic side camera that frames a profile box, and
// how much of a picture the hill covers.
#pragma once

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_settings.h"

#include <algorithm>
#include <cstdlib>

// "Main Camera" on the -z side of the box (`centre`, `size` in the profile plane), looking along +z.
inline Camera* MakeSideCamera(glm::vec2 centre, glm::vec2 size, int width, int height, glm::vec4 sky) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform.SetPosition({centre.x, centre.y, -1000});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 0.55f * std::max(size.y, size.x * height / width);
    camera->nearClipPlane = 1;
    camera->farClipPlane = 3000;
    camera->backgroundColor = sky;
    RenderSettings::ambientLight = {0.45f, 0.45f, 0.5f, 1};
    return camera;
}

// Samples every 5th pixel both ways; counts those that are clearly not sky.
inline int CoveredSamples(const Image& picture, int width, int height, glm::vec4 sky) {
    int covered = 0;
    for (int y = 0; y < height; y += 5) {
        for (int x = 0; x < width; x += 5) {
            const glm::u8vec4 p = picture.Pixel(x, y);
            if (std::abs(p.r - int(sky.r * 255)) + std::abs(p.b - int(sky.b * 255)) > 12) ++covered;
        }
    }
    return covered;
}
