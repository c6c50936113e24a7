// CustomWindowEmptyManager: the window with an empty content area ("CustomWindowEmpty") that shows
// one object the caller hands it, above every other window; opening it closes the others first.
// Its profile view shows the profile screen (built by the profile screens under its template
// path) on the current profile.
#pragma once

#include "ui/windows/custom_window.h"

struct SkiJumperProfile;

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
    static constexpr const char* ProfileViewTemplate = "SKJProfile/SkiJumperProfile";

    // A profile window on the player's own profile, as the home menu's Profile button opens it.
    static CustomWindowEmptyManager* OpenOwnProfile();
    // A profile window on slot `playerID` of list `listID` (a competitor on the competitors screen).
    static CustomWindowEmptyManager* OpenProfileOf(int listID, int playerID, ActionList runOnClose);

    CustomWindowEmptyType window_type = CustomWindowEmptyType::UKNOWN;
    ActionList runOnClose;

    void OpenObject(GameObject* obj, ActionList _runOnClose);
    // The profile of list `listID`, slot `playerID`, stored there again when the window closes;
    // read-only for another slot of the player's own list.
    void OpenProfileView(int listID, int playerID, ActionList _runOnClose = {});
    // A profile handed in whole (a competitor's from a list): stored under its own list and slot
    // when the window closes unless `readOnly`, in which case nothing can change it.
    void OpenProfileView(const SkiJumperProfile& profile, bool readOnly, ActionList _runOnClose = {});
    void SetReadOnlyMode(bool isON, GameObject* profileView);
    // The name field of a competitor list, holding its current name or empty for a new list.
    void ChangeListName(int listID, ActionList _runOnClose, std::function<void(const std::string&)> _runOnEndEdit);
    void OpenAddNewList(int listID, ActionList _runOnClose, std::function<void(const std::string&)> _runOnEndEdit);
    void AddGOToContent(GameObject* obj);

protected:
    void RunCloseActions() override;

private:
    void ShowProfile(bool readOnly, ActionList _runOnClose);
    void HideTitles();
    void OpenNameField(const std::string& name, ActionList _runOnClose,
                       std::function<void(const std::string&)> _runOnEndEdit);
};
