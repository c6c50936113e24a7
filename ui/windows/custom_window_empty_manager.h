// CustomWindowEmptyManager: the window with an empty content area ("CustomWindowEmpty") that shows
// one object the caller hands it, above every other window; opening it closes the others first.
#pragma once

#include "ui/windows/custom_window.h"

#include <glm/glm.hpp>

enum class CustomWindowEmptyType { UKNOWN = 0, PROFILE = 1 };

class CustomWindowEmptyManager : public CustomWindow {
public:
    static constexpr const char* TemplatePath = "CustomWindowEmpty";
    static constexpr glm::vec2 WindowSize{1040, 1700};
    static constexpr int ObjectLayer = 32762;

    CustomWindowEmptyType window_type = CustomWindowEmptyType::UKNOWN;
    ActionList runOnClose;

    void OpenObject(GameObject* obj, ActionList _runOnClose);
    void AddGOToContent(GameObject* obj);

protected:
    void RunCloseActions() override;
};
