// UserInfoManager: the window with another player's public data, on the content that the
// template "UserInfo" builds: the user's two lines, coins, nation with its flag, description,
// online state, platform, version and game mode, and under them the tabs of the user's statistics,
// trophies and badges (the inventory view fills the latter two). UpdateData takes the server's
// user info fields in their order: name, line 1, line 2, coins, statistics (LF lines "cid\thid\t
// jumps\tdist"), platform, nation, description, online, version, mode.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <vector>

class GameObject;

class UserInfoManager : public Component {
public:
    static constexpr const char* TemplatePath = "UserInfo";
    static constexpr const char* LoadingPath = "CircleAnimationv2";
    static constexpr const char* GridPath = "UserInfoSections/Sections/STATS/Table/Viewport/Content";

    void UpdateData(const std::vector<std::string>& record);

    // The content of the window, from its template; registered once per process.
    static void RegisterTemplate();
    static GameObject* Build(GameObject* parent);
    // "PRO" (0), "EASY" (1) or "UNKNOWN"; nothing when the field is not an integer.
    static const char* ModeName(int mode);
};
