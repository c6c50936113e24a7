// TouchDetector: turns the profile preview's jumper about its vertical axis while a finger that
// was put down on the preview's touch area (the first child of its own object) is dragged.
// Dragging to the right turns it the negative way; 100 pixels are 50 degrees.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

class TouchDetector : public Component {
public:
    static constexpr float DegreesPerPixel = 0.5f;
    static constexpr glm::vec2 NoTouch{-1000, -1000};

    void Start() override;
    void Update() override;

    static glm::vec2 GetTouchPosition(int index);
    static bool GetTouchDown(int index);
    // Ended, or cancelled by the system: either way the finger is gone.
    static bool GetTouchUp(int index);
    static int GetLastTouchIndex();
    static glm::vec2 GetLastTouchPosition() { return GetTouchPosition(GetLastTouchIndex()); }
    void Rotate(glm::vec2 delta);

    Ref<GameObject> window;
    Ref<GameObject> toRotate;
    glm::vec2 touchPosition{0};
    bool trackTouch = false;

private:
    bool HitsWindow(glm::vec2 point) const;
};
