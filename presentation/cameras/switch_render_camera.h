// SwitchRenderCamera: the orthographic camera that shows the jumper's model on the profile
// screens, from the side (view 1, at rest), closer (0) or from above (2). A property editor
// shows the part it edits for 2.5 s of real time and the camera then returns to view 1.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <glm/vec3.hpp>

class GameObject;

class SwitchRenderCamera : public Component {
public:
    static constexpr float TemporaryViewSeconds = 2.5f;

    void Start() override;
    void Update() override;

    void SwitchCamera(int type);
    void Switch(int type);
    int View() const { return view; }

    glm::vec3 pos1{0, 200, 0}, pos2{0, 200, 0}, pos3{0, 200, 0};
    glm::vec3 rot1{0, 0, 0}, rot2{25, 0, 0}, rot3{90, 0, 0};
    // The jumper model shown and the screen's canvas, whose scale keeps the model's size on screen.
    Ref<GameObject> SKJ;
    Ref<GameObject> Canvas;

private:
    Routine ReturnToRest();

    RoutineHandle pendingReturn = 0;
    int view = 1;
};
