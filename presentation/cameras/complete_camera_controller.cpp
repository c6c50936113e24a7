#include "presentation/cameras/complete_camera_controller.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jumper_object_names.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr glm::vec4 DefaultSky{0.55f, 0.75f, 0.95f, 1.0f};
// The played hill lies in the plane z = 0; its neighbours stand further across.
constexpr float PlayedHillHalfWidth = 40.0f;
constexpr float Margin = 1.1f;
// How much of the hill the camera shows around the jumper, and how far ahead it looks.
constexpr float FollowWidth = 60.0f;
constexpr glm::vec3 LookAhead{8.0f, -4.0f, 0.0f};

// The venue's other hills stand beside the played one, some between it and the camera: the near
// plane leaves them out.
float NearPlaneBefore(float distanceToPlayPlane) { return std::max(0.3f, distanceToPlayPlane - PlayedHillHalfWidth); }

float ScreenAspect() { return static_cast<float>(Screen::Width()) / std::max(1, Screen::Height()); }

}  // namespace

void CompleteCameraController::CamBackgroundPass(std::optional<glm::vec4> sky, bool atStart) {
    if (atStart) return;
    GameObject* object = GameObject::Find("Main Camera", true);
    if (Camera* camera = object ? object->GetComponent<Camera>() : nullptr)
        camera->backgroundColor = sky.value_or(DefaultSky);
}

void CompleteCameraController::FrameFromSide(Camera& camera, const glm::vec3& min, const glm::vec3& max, float aspect) {
    glm::vec3 centre = (min + max) * 0.5f;
    glm::vec3 half = (max - min) * 0.5f;
    float tanHalf = std::tan(glm::radians(camera.fieldOfView * 0.5f));
    float distance = std::max(half.y / tanHalf, half.x / (tanHalf * std::max(aspect, 0.1f))) * Margin + half.z;
    Transform& t = camera.GetTransform();
    t.SetPosition({centre.x, centre.y, centre.z - distance});
    t.SetRotation(glm::quat(1, 0, 0, 0));
    camera.nearClipPlane = NearPlaneBefore(distance);
    camera.farClipPlane = std::max(camera.farClipPlane, distance + 2 * half.z + 100.0f);
}

void CompleteCameraController::FollowFromSide(Camera& camera, const glm::vec3& target, float width, float aspect) {
    float tanHalf = std::tan(glm::radians(camera.fieldOfView * 0.5f));
    float distance = width * 0.5f / (tanHalf * std::max(aspect, 0.1f));
    Transform& t = camera.GetTransform();
    t.SetPosition({target.x, target.y, target.z - distance});
    t.SetRotation(glm::quat(1, 0, 0, 0));
    camera.nearClipPlane = NearPlaneBefore(distance);
    camera.farClipPlane = std::max(camera.farClipPlane, distance + 500.0f);
}

void CompleteCameraController::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera || HillOpened::IsNull()) return;
    if (!jumper) jumper = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    if (jumper) {
        FollowFromSide(*camera, jumper->transform.Position() + LookAhead, FollowWidth, ScreenAspect());
        return;
    }
    if (framed) return;
    glm::vec3 min(FLT_MAX), max(-FLT_MAX);
    bool any = false;
    for (MeshRenderer* renderer : GameObject::FindObjectsOfType<MeshRenderer>()) {
        Bounds bounds = renderer->WorldBounds();
        if (std::abs(bounds.center.z) > PlayedHillHalfWidth) continue;
        min = glm::min(min, bounds.Min());
        max = glm::max(max, bounds.Max());
        any = true;
    }
    if (!any) return;
    FrameFromSide(*camera, min, max, ScreenAspect());
    framed = true;
}
