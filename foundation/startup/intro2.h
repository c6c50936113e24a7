// Intro2: the second start-up scene. It waits for the server's game data (ServiceHooks), fetches
// the award resources when the server's data revision is ahead of the one downloaded last, waits
// for the check of the built-in hills, loads the nation flags, asks a player without a name for
// one and for a difficulty, and opens the tutorial jump or the home scene. A scene without the
// name prompt goes on at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <climits>
#include <string>

class GameObject;

class Intro2 : public Component {
public:
    static constexpr int NoChoice = INT_MIN;

    // The difficulty button chosen in the prompt, 0..3, or NoChoice.
    int difficultyChoice = NoChoice;
    // A name given on the command line answers the prompt for a jumper without one (scripted runs).
    static inline std::string nameWhenAsked;

    void Awake() override;
    void Start() override;

    // Stores the choice of the prompt: CPU_DIFFICULTY and the own profile's easy mode.
    static void ApplyDifficultyChoice(int choice);
    // The advance button: saves the own profile (and the Polish language for a Polish nation).
    static void Save();
    void Advance();
    bool PromptShown() const;
    // The prompt's advance button, shown once the typed name is long enough: a press saves the
    // profile and advances, once.
    static void ShowButton();
    static void HideButton();
    static void Reset();

private:
    Routine Sync();
    GameObject* LoadingPanel() const;
    GameObject* Prompt() const;
};
