// CameraSwitch: the camera button of the play scene's heads-up display. It opens and closes the
// camera panel with the backdrop behind it; while the panel is open the jumper ignores touches, and a quarter of a second
// after it closes they reach the jumper again, so the closing tap does not start the jump.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec4.hpp>

class GameObject;

class CameraSwitch : public Component {
public:
    void Awake() override;
    void Start() override;

    void CameraPanelSwitch();
    void Later();
    bool IsOpen() const { return camPanel; }
    // Whether the player's touches reach the jumper (not while the panel is open or the free
    // camera flies).
    static void AllowJumperInput(bool allowed);

private:
    void SetLabelColor(glm::vec4 color);

    Ref<GameObject> CC;
    Ref<GameObject> CCPanel;
    Ref<GameObject> CCBackdrop;
    bool camPanel = false;
    glm::vec4 copy{1.0f};
    glm::vec4 copyLabel{1.0f};
};
