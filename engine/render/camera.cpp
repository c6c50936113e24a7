/*
 * Lists the enabled cameras and converts points between the world, the viewport and target pixels.
 * PixelRect is the common ground: its shape gives the projection its aspect, and the screen
 * conversions measure from its corner. Matrices are worked out anew on each call, so changes to
 * the transform or the public fields take effect at once.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
// Plain pointers that own nothing, in the order the cameras were enabled; an entry is there from
// OnEnable to OnDisable.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

Camera* Camera::Main() {
    for (Camera* camera : Registry())
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> result = Registry();
    // The stable sort leaves cameras of equal depth in the order they were enabled.
    std::stable_sort(result.begin(), result.end(), [](const Camera* a, const Camera* b) {
        bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });
    return result;
}

glm::ivec2 Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return {Screen::Width(), Screen::Height()};
}

glm::ivec4 Camera::PixelRect() const {
    glm::ivec2 size = TargetSize();
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    // The edges are rounded, not the sizes, so neighbouring viewports meet exactly: two halves of
    // a target 1081 wide are 0 to 541 and 541 to 1081.
    int px = static_cast<int>(std::lround(x0 * size.x)), py = static_cast<int>(std::lround(y0 * size.y));
    int pw = static_cast<int>(std::lround(x1 * size.x)) - px, ph = static_cast<int>(std::lround(y1 * size.y)) - py;
    // At least one pixel each way keeps Aspect and ScreenPointToRay from dividing by zero.
    return {px, py, std::max(pw, 1), std::max(ph, 1)};
}

void Camera::SetPixelRect(const glm::ivec4& pixels) {
    glm::vec2 size = glm::vec2(TargetSize());
    rect = {pixels.x / size.x, pixels.y / size.y, pixels.z / size.x, pixels.w / size.y};
}

float Camera::Aspect() const {
    glm::ivec4 r = PixelRect();
    return static_cast<float>(r.z) / static_cast<float>(r.w);
}

glm::mat4 Camera::ViewMatrix() const {
    // Left-handed as the transforms are: the camera looks along its +z with +x to the right.
    Transform& t = GetTransform();
    glm::vec3 position = t.Position();
    return glm::lookAtLH(position, position + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        // The _NO matrices give depths from -1 to 1, as OpenGL expects and as ScreenPointToRay
        // relies on.
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    // In perspective, w is the distance in front of the camera, so a point level with the camera
    // is left undivided. The z returned is that distance, negative for points behind.
    glm::vec3 ndc = std::abs(clip.w) > 1e-12f ? glm::vec3(clip) / clip.w : glm::vec3(clip);
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    glm::ivec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    Ray ray = ScreenPointToRay(glm::vec2(screen));
    // z is the distance along the camera's forward axis, not along the ray.
    glm::vec3 forward = GetTransform().Forward();
    // An orthographic ray starts on the near plane, already nearClipPlane ahead of the camera:
    // with near 0.3 and z 10 it goes 9.7 further.
    if (orthographic) return ray.origin + forward * (screen.z - nearClipPlane);
    float along = glm::dot(ray.direction, forward);
    // A slanted ray needs more length to reach the same depth: where `along` is 0.5, a z of 10
    // lies 20 units out.
    return GetTransform().Position() + ray.direction * (screen.z / std::max(along, 1e-6f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::ivec4 r = PixelRect();
    // Maps the viewport to -1..1: in one starting at 0 and 1080 wide, x = 270 gives -0.5.
    glm::vec2 ndc((screen.x - r.x) / r.z * 2.0f - 1.0f, (screen.y - r.y) / r.w * 2.0f - 1.0f);
    glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // Dividing by w undoes the perspective; the ray then runs from the near plane toward the far
    // one.
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}
