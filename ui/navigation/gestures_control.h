// GesturesControl: the back key (the phone's back button, Escape on a desktop) on "_Manager". Its
// chain, EscapePressed, closes the topmost thing that is open (dialogs, then windows), else steps
// back through the scene history, and on the home scene asks for a second press within 2 s to
// quit. The on-screen back and home buttons run the same chain.
#pragma once

#include "engine/core/component.h"

class GesturesControl : public Component {
public:
    static constexpr const char* ExitHint = "PRESS BACK AGAIN TO EXIT";
    static constexpr const char* EscapeErrorQuestion = "ESCAPE ERROR, BACK TO START PAGE?";
    static constexpr float HomeExitWindow = 2.0f;
    static constexpr float ResultsExitWindow = 1.8f;

    bool back_enabled = true;
    bool left_enabled = true;
    bool top_enabled = true;

    void Update() override;

    // False when something was closed and the scene stays; true when a scene change started or
    // the home scene had nothing to close.
    bool EscapePressed();
    void DisableGestures() { left_enabled = top_enabled = false; }
    void EnableGestures() { left_enabled = top_enabled = true; }

    // The chain of the open scene's "_Manager", or null.
    static GesturesControl* Find();

private:
    void BackKey();
    void OnHome();
    void OnResults();
    bool CloseDialogs();
    bool CloseWindows();
    void StepBack(int cur, int prev);
};
