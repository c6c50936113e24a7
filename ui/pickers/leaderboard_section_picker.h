// LeaderboardSectionPicker: the leaderboards screen's tabs, leaders, records and the player's own
// statistics. The swipe field "GesturesField" turns the leaders and records lists, so it shows
// only on those two tabs. The screen opens on the leaders unless told otherwise.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <array>
#include <vector>

class Button;
class GameObject;

class LeaderboardSectionPicker : public Component {
public:
    enum class LeaderboardSections { LEADERS = 0, RECORDS = 1, MY = 2 };

    LeaderboardSections openAtStart = LeaderboardSections::LEADERS;
    LeaderboardSections currentlyOpened = LeaderboardSections::LEADERS;
    std::vector<Button*> buttons;

    void Start() override;
    void OpenSection(LeaderboardSections prof);
    LeaderboardSections GetSectionOpened() const { return currentlyOpened; }
    void Turn(GameObject* page, bool isOn);

private:
    std::array<Ref<GameObject>, 3> pages;
    Ref<GameObject> gesturesField;
};
