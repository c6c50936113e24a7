/*
 * Redraws a label on a repeating timer with a growing and shrinking row of dots.
 */
#include "ui/dialogs/dot_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

#include <string>

void DotAnimation::RunAnimation() {
    label = GetComponent<Text>();
    InvokeRepeating("Step", 0, StepSeconds, [this] { Step(); });
}

void DotAnimation::Step() {
    if (rising) {
        rising = ++dots < MostDots;
    } else {
        // Falling from 7 gives 6, 5, 4, 3; reaching 3 sets rising again, so the next step shows 4.
        rising = --dots <= FewestDots;
    }
    if (Text* text = label.Get()) text->SetText(std::string(leadingSpaces, ' ') + std::string(dots, '.'));
}
