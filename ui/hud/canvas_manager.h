// Area ui/hud: the play scene's heads-up display and the canvas around the jump
// CanvasManager: the play scene's canvas "CanvasHill" around the jump. Once per load it shows the
// elements the current game's mode uses (home or back button, restart, the attempts counter and
// its buttons with a server, the mode's title, the switcher between the venue's hills, the online
// hill's vote, its report and, for the hill's creator, its deletion from the server) and names
// the played hill; it turns its elements in and out
// edge-on, keeps the attempts counter current and recolours itself for contrast with the painted
// background. Children marked GameUIAlwaysShow never turn out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

// A child of the canvas that stays when the canvas turns out.
class GameUIAlwaysShow : public Component {};

class CanvasManager : public Component {
public:
    static constexpr float UI_turnTime = 0.25f;
    static constexpr const char* ObjectName = "CanvasHill";
    // The switcher between the hills of the played venue; its first child shows "hill / count" and
    // holds the next and the previous button.
    static constexpr const char* HillSwitcherName = "opened-hilll-id";
    // A switch waits this long after the last press, then this long behind the wait dialog.
    static constexpr float SwitchHillDelay = 1.25f;
    static constexpr float SwitchHillDialogDelay = 0.25f;

    static CanvasManager* Find();

    void Awake() override;
    void Start() override;
    void Update() override;

    void TurnUI(bool val, bool instant);
    bool isUITurnedOn() const { return UIstatus; }
    void HideUI() { TurnUI(false, false); }
    void RefreshTrainingText();
    // The played hill's main wind beside the arrow that points the way it blows.
    void ShowWind(float strength, float angleDegrees);
    void SetCanvasConstrast(glm::vec4 background);
    static float ColourDistance(glm::vec4 e1, glm::vec4 e2);
    // The contrast colour for a background, alpha 1.
    static glm::vec4 ContrastColour(glm::vec4 background);
    void Home();
    void Back();
    // The switcher's text: the played hill's number and the venue's count, red right after a switch.
    void RefreshCurrentHillText(bool after_change);
    // Starts the game again on the venue's next (or previous) hill and, once the presses have
    // stopped, plays it as the mode does.
    void SwitchCurrentHill(bool IsUp);
    // The vote the server holds on the online hill: +1 plays the rating's "VoteUp" state, -1 its
    // "VoteDown"; any other value leaves it as it is.
    void SetHillRate(int vote);
    // The vote on the online hill, sent to the server; 0 only asks for the vote it holds.
    static void RateHill(const std::string& hill_uid, int vote);
    // Asks "DO WANT TO DELETE THIS HILL FROM SERVER?" and, on yes, has the server remove the hill.
    static void DeleteHillCall(const std::string& hill_uid, const std::string& creator_uid);
    static constexpr const char* DeleteQuestion = "DO WANT TO DELETE THIS HILL FROM SERVER?";
    // What "ReportHillError" shows once the server took the report of the open venue.
    static constexpr const char* ReportedText = "REPORTED SUCESSFULLY!";

    glm::vec4 current_saved{0};

private:
    void LayOut();
    void WireHillSwitcher();
    void WireOnlineHill(bool online);
    void WireCupJump();
    Routine SwitchHillRoutine(int hill);
    void ApplyAngle(float angle);

    Ref<GameObject> CanBeat;
    Ref<GameObject> Title;
    Ref<GameObject> HillButtons;
    Ref<GameObject> HillSwitcher;
    std::vector<Ref<GameObject>> childs;
    bool UIstatus = true;
    // The running turn: from one angle to another over a duration, from a start time.
    bool turning = false;
    float turnFrom = 0;
    float turnTo = 0;
    float turnDuration = 0;
    float turnElapsed = 0;
};
