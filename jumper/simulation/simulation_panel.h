// SimulationPanel: the hill creator's panel "SimulationControlPanel" that a simulate-and-save
// request shows while it runs: its description "Desc", its progress label "Progress" and its
// button "Cancel", which ends the request. The panel is found by name when a request starts; a
// scene without one (the simulate tool, tests) runs the request with nothing shown.
#pragma once

#include "engine/core/object.h"

#include <functional>
#include <string>

class GameObject;
class Text;

class SimulationPanel {
public:
    static constexpr const char* ObjectName = "SimulationControlPanel";

    // Finds and shows the panel; its "Cancel" then runs only `onCancel` and the button sound.
    void Open(std::function<void()> onCancel);
    void SetDesc(const std::string& text) const;
    void SetProgress(const std::string& text) const;

private:
    Ref<GameObject> panel;
    Ref<Text> desc;
    Ref<Text> progress;
};
