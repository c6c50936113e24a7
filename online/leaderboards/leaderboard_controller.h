// LeaderboardController: the leaderboard table of the statistics scene ("Leaderboard"): ten rows
// filled from a page reply, and the player's own place and score.
#pragma once

#include "engine/core/component.h"

#include <string>

class Button;
class Text;

class LeaderboardController : public Component {
public:
    static constexpr const char* ObjectName = "Leaderboard";
    // Where a row's name label and its scrolling states are.
    static constexpr const char* NamePath = "Scroll View/Viewport/ContentLine";
    int fieldsQuantity = 10;

    Button* SubmitButton = nullptr;
    Button* RefreshButton = nullptr;
    Text* YourLevel = nullptr;
    Text* YourScore = nullptr;

    // Outside the statistics scene the table stays idle.
    void Start() override;

    void RefreshMyScoreText(int type);
    void ClearTable(int page);
    void UpdateTable(const std::string& message, int page, int type);
    void UpdateMyScore(int type);
    void SetButtonActive();
    void TaskOnClick() {}

    // The name label's state for its width: wider names scroll further.
    static const char* NameState(float width);

private:
    // False, and nothing written, for a line that cannot fill a row.
    bool FillRow(int row, const std::string& line, int type);

    bool submitListened = false;
};
