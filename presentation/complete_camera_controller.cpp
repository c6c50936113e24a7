/*
 * Places the camera once so that the whole played hill is seen from the side. LateUpdate waits for
 * an open hill with meshes, joins their world bounds and hands the box to FrameFromSide.
 */
#include "presentation/complete_camera_controller.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "hill/hill_opened.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr glm::vec4 DefaultSky{0.55f, 0.75f, 0.95f, 1.0f};
// The played hill lies in the plane z = 0; its neighbours stand further across.
constexpr float PlayedHillHalfWidth = 40.0f;
constexpr float Margin = 1.1f;

} // namespace

void CompleteCameraController::CamBackgroundPass(std::optional<glm::vec4> sky, bool atStart) {
    if (atStart) return;
    GameObject* object = GameObject::Find("Main Camera", true);
    if (Camera* camera = object ? object->GetComponent<Camera>() : nullptr) camera->backgroundColor = sky.value_or(DefaultSky);
}

void CompleteCameraController::FrameFromSide(Camera& camera, const glm::vec3& min, const glm::vec3& max, float aspect) {
    glm::vec3 centre = (min + max) * 0.5f;
    glm::vec3 half = (max - min) * 0.5f;
    float tanHalf = std::tan(glm::radians(camera.fieldOfView * 0.5f));
    // Takes the larger of the distances needed for height and width, then adds half the depth so
    // the near face fits too. With half sizes (100, 20, 10), a 90 degree view and aspect 2 this is
    // max(20, 50) * 1.1 + 10 = 65.
    float distance = std::max(half.y / tanHalf, half.x / (tanHalf * std::max(aspect, 0.1f))) * Margin + half.z;
    Transform& t = camera.GetTransform();
    t.SetPosition({centre.x, centre.y, centre.z - distance});
    t.SetRotation(glm::quat(1, 0, 0, 0));
    // The far plane is only ever raised, to reach past the back of the box.
    camera.farClipPlane = std::max(camera.farClipPlane, distance + 2 * half.z + 100.0f);
}

void CompleteCameraController::LateUpdate() {
    if (framed || HillOpened::IsNull()) return;
    // Inverted limits, so the first bounds replace both.
    glm::vec3 min(FLT_MAX), max(-FLT_MAX);
    bool any = false;
    for (MeshRenderer* renderer : GameObject::FindObjectsOfType<MeshRenderer>()) {
        Bounds bounds = renderer->WorldBounds();
        // Judged by the centre alone: a mesh centred at z = 30 counts with its full size.
        if (std::abs(bounds.center.z) > PlayedHillHalfWidth) continue;
        min = glm::min(min, bounds.Min());
        max = glm::max(max, bounds.Max());
        any = true;
    }
    Camera* camera = GetComponent<Camera>();
    // Leaves framed false, so the next frame tries again.
    if (!any || !camera) return;
    FrameFromSide(*camera, min, max, static_cast<float>(Screen::Width()) / std::max(1, Screen::Height()));
    framed = true;
}
