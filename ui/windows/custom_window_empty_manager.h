// CustomWindowEmptyManager: the window with an empty content area ("CustomWindowEmpty") that shows
// one object the caller hands it, above every other window; opening it closes the others first.
#pragma once

#include "ui/windows/custom_window.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

enum class CustomWindowEmptyType { UKNOWN = 0, PROFILE = 1 };

class CustomWindowEmptyManager : public CustomWindow {
public:
    static constexpr const char* TemplatePath = "CustomWindowEmpty";
    static constexpr glm::vec2 WindowSize{1040, 1700};
    static constexpr int ObjectLayer = 32762;
    static constexpr int ListLayer = 32763;
    static constexpr const char* NameFieldTemplate = "SKJProfile/InputField";
    static constexpr const char* NameHint = "LIST NAME";

    CustomWindowEmptyType window_type = CustomWindowEmptyType::UKNOWN;
    ActionList runOnClose;

    void OpenObject(GameObject* obj, ActionList _runOnClose);
    // The name field of a competitor list, holding its current name or empty for a new list.
    void ChangeListName(int listID, ActionList _runOnClose, std::function<void(const std::string&)> _runOnEndEdit);
    void OpenAddNewList(int listID, ActionList _runOnClose, std::function<void(const std::string&)> _runOnEndEdit);
    void AddGOToContent(GameObject* obj);

protected:
    void RunCloseActions() override;

private:
    void HideTitles();
    void OpenNameField(const std::string& name, ActionList _runOnClose,
                       std::function<void(const std::string&)> _runOnEndEdit);
};
