// CustomWindowEmptyCleanManager: the generic window ("CustomWindowEmptyClean") around any content
// object, with a title, a subtitle, its size, vertical scrolling and its stacking order. Telemetry,
// object parameters, trophies, tournament details and server texts open in it.
#pragma once

#include "ui/windows/custom_window.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

class Transform;

class CustomWindowEmptyCleanManager : public CustomWindow {
public:
    static constexpr const char* TemplatePath = "CustomWindowEmptyClean";
    static constexpr const char* ContentPath = "All/Scroll View/Viewport/ContentBelow/Content";
    static constexpr glm::vec2 DefaultSize{1040, 1700};

    int layerBase = 29990;
    int forcedLayer = -1;
    Action runOnClose;

    static Transform* InstantiateWindowWith(GameObject* obj, glm::vec2 size, std::string_view title,
                                            std::string_view subtitle, Action _runOnClose,
                                            ActionList _runOnCloseWithObject, bool scrollable, glm::vec2 contentSize,
                                            glm::vec2 anchoredPos);
    void OpenWindowWithObject(GameObject* obj, glm::vec2 size, std::string_view title, std::string_view subtitle,
                              Action _runOnClose, ActionList _runOnCloseWithObject, bool scrollable,
                              glm::vec2 contentSize, glm::vec2 anchoredPos, int _forceLayer = -1);

    void SetTitle(std::string_view title, std::string_view subtitle);
    void SetWindowSize(glm::vec2 size);
    void SetContentSize(glm::vec2 size);
    void OpenWindow();

    // A zero vector becomes the default size; a zero side takes the default side.
    static glm::vec2 ValidSize(glm::vec2 size);

protected:
    void RunCloseActions() override;

private:
    int NextLayer() const;
};
