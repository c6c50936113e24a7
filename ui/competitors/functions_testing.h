// FunctionsTesting: what the competitors screen's buttons and rows do over the lists store: open a
// list on the players page, create and rename lists through the list-name window, add competitors
// and open a competitor's profile, and the pickers of a list template. Every change is stored at
// once; the grids rebuild their rows from the store.
#pragma once

#include "ui/competitors/competitors_grid_type.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;

class FunctionsTesting {
public:
    using Action = std::function<void()>;
    using ActionList = std::vector<Action>;
    // Shows the profile of (list, slot) and runs the actions when it closes. The profile screen
    // installs it; until then the player is told it is not available and the actions run at once.
    using ProfileViewOpener = std::function<void(int listID, int playerID, ActionList runOnClose)>;
    static inline ProfileViewOpener openProfileView;

    static constexpr const char* ScreenCanvas = "CanvasPlayersList";
    static constexpr const char* PickTitleList = "PICK A LIST TO LOAD";
    static constexpr const char* PickTitlePlayer = "PICK A PLAYER TO LOAD";

    // The players page of every lists picker of the scene, and every competitors grid on the list.
    static void OpenListPass(int listID, bool scrollToTop);
    static void EditListName(int listID);
    static void SetListName(const std::string& name, int listID);
    static void AddNewList();
    static void AddNewCompetitor();
    // A window over the screen with both grids in a picker mode.
    static void OpenPickerForLoadTemplate(CompetitorsGridType type);
    static void OpenProfileView(int listID, int playerID, ActionList runOnClose);

    // The grids of the screen's own canvas (not those of a picker window).
    static void RefreshScreenLists();
    static void RefreshScreenCompetitors(bool scrollToTop);

    static void Reset() { openProfileView = nullptr; }
};
