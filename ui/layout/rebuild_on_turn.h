// RebuildOnTurn: a screen laid out for the orientation it was built in is built anew in the other
// once the device turns. `beforeLeaving` keeps what the new one must show (a form as typed); the
// old canvas is renamed as it goes, so that the new one's lookups by name never find it.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <string>

class GameObject;

class RebuildOnTurn : public Component {
public:
    static bool Landscape();
    // Puts the watch on a canvas just built in the current orientation.
    static void Watch(GameObject& canvas, std::string leavingName, std::function<void()> rebuild,
                      std::function<void(GameObject& canvas)> beforeLeaving = {});

    void Update() override;

private:
    bool builtLandscape = false;
    std::string leavingName;
    std::function<void()> rebuild;
    std::function<void(GameObject& canvas)> beforeLeaving;
};
