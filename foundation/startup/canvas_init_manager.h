// Area foundation/startup: the start-up scenes and the persistent services they create.
// CanvasInitManager: the status labels of the start-up canvas "CanvasInit" in scenes 0 to 2:
// "text" (the scene's status word), "desc" and "desc1" (the data download) under the canvas's
// first child, the loading panel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>

class Text;

class CanvasInitManager : public Component {
public:
    // The operation that runs the waiting dots on "desc1" while data downloads; the canvas's
    // builder defines it, since the dots belong to the interface above this layer.
    static constexpr const char* RunDownloadDots = "RunDownloadDots";

    Ref<Text> main;
    Ref<Text> desc;
    Ref<Text> desc1;

    void Awake() override;
    // The manager of "CanvasInit" in this scene, or null.
    static CanvasInitManager* Find();
    static void SetMain(std::string text);
    static void SetDesc(std::string text);
};
