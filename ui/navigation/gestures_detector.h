// GesturesDetector: a swipe field laid over a paged screen. A quick horizontal swipe turns the page
// through `onSwipe` (true for a left swipe, which shows the next page); the first time a screen
// shows the field, a hint teaches the gesture ("SWIPE LEFT/RIGHT TO CHANGE PAGE").
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

#include <glm/glm.hpp>

#include <functional>

class GesturesDetector : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr const char* HintState = "SwiperShowInstruction";
    static constexpr const char* HintText = "SWIPE LEFT/RIGHT TO CHANGE PAGE";
    static constexpr float mMinVelocity = 500;
    static constexpr float mAngleRange = 30;
    static constexpr glm::vec2 mXAxis{1, 0};

    float mMinSwipeDist = 0;
    glm::vec2 mStartPosition{0};
    glm::vec2 endPosition{0};
    double mSwipeStartTime = 0;
    double mSwipeEndTime = 0;
    // The page turner of the screen under the field.
    std::function<void(bool up)> onSwipe;

    void Awake() override;
    void Start() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void TurnField(bool isOn);
    void SetSizePass(float height, float offset);
    // How long a press may last and still be a tap.
    double tapSeconds = 0.12;
    // Whether the last press was a tap: at most `tapSeconds` and under 15 px on each axis.
    bool IsClick() const;
    void TurnOffInstructions();

    enum class Swipe { NONE, LEFT, RIGHT };
    // Speed in px/s from real time, so that a slowed or frozen game still reads a swipe; no time
    // between press and release is no swipe.
    static Swipe Recognize(glm::vec2 from, glm::vec2 to, double seconds, float minDistance);

private:
    void SetSize(glm::vec2 size, glm::vec2 position);
    void ShowHintUnlessShown(const char* flag);
};
