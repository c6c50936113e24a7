// DotAnimation: the animated dots of a waiting text, on a label that shows only dots. The count
// rises to 7 and falls back to 3, one step every 0.07 s. The busy indicators of the dialogs run it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

class Text;

class DotAnimation : public Component {
public:
    static constexpr float StepSeconds = 0.07f;
    static constexpr int MostDots = 7;
    static constexpr int FewestDots = 3;

    // Spaces before the dots, to keep them clear of a text beside them.
    int leadingSpaces = 0;
    int dots = 0;
    bool rising = true;

    void Start() override { RunAnimation(); }
    void RunAnimation();

private:
    void Step();

    Ref<Text> label;
};
