/*
 * Moves the camera between three poses and, after a temporary one, back to view 1 through a
 * delayed routine. A non-zero pendingReturn marks a waiting return, which each new request cancels
 * first. Update separately rescales the model against the canvas.
 */
#include "presentation/cameras/switch_render_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void SwitchRenderCamera::Start() {
    if (pendingReturn) StopCoroutine(pendingReturn);
    pendingReturn = 0;
    Switch(1);
    if (!Canvas) {
        Transform* root = &GetTransform();
        while (root->Parent()) root = root->Parent();
        if (Transform* canvas = root->Find("Canvas")) Canvas = &canvas->Owner();
    }
}

void SwitchRenderCamera::Update() {
    GameObject* model = SKJ.Get();
    GameObject* canvas = Canvas.Get();
    if (!model || !canvas || canvas->transform.LocalScale().x == 0) return;
    // Inverse to the canvas scale: 1 gives 1.05 and 0.5 gives 2.1.
    const float s = 0.3f / canvas->transform.LocalScale().x * 3.5f;
    model->transform.SetLocalScale({s, s, s});
}

void SwitchRenderCamera::SwitchCamera(int type) {
    // Without this, view 2 chosen 2 s after view 0 would end after 0.5 s.
    if (pendingReturn) StopCoroutine(pendingReturn);
    pendingReturn = 0;
    Switch(type);
    if (type == 0 || type == 2) pendingReturn = StartCoroutine(ReturnToRest());
}

Routine SwitchRenderCamera::ReturnToRest() {
    co_await WaitForSecondsRealtime(TemporaryViewSeconds);
    // Cleared so that a later call does not stop a finished routine.
    pendingReturn = 0;
    Switch(1);
}

void SwitchRenderCamera::Switch(int type) {
    Camera* cam = GetComponent<Camera>();
    if (cam) {
        cam->orthographic = true;
        cam->nearClipPlane = -5;
        cam->farClipPlane = 50;
    }
    struct ViewSetUp {
        const glm::vec3& pos;
        const glm::vec3& rot;
        float size;
    };
    const ViewSetUp views[] = {{pos1, rot1, 1.5f}, {pos2, rot2, 1.9f}, {pos3, rot3, 2.4f}};
    // An unknown type leaves the pose and view unchanged.
    if (type < 0 || type > 2) return;
    const ViewSetUp& v = views[type];
    view = type;
    GetTransform().SetLocalPosition(v.pos);
    GetTransform().SetLocalEulerAngles(v.rot);
    if (cam) cam->orthographicSize = v.size;
}
