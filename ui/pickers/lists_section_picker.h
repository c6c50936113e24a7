// ListsSectionPicker: the competitor-lists screen's two tabs, the lists and the players of the
// chosen list. The competitor grids open a tab themselves; the screen opens on the lists. It takes
// its tabs and pages when it wakes, so a builder adds it after them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <vector>

class Button;
class GameObject;

class ListsSectionPicker : public Component {
public:
    enum class Sections { LISTS = 0, PLAYERS = 1 };
    static constexpr int enumCount = 2;

    std::vector<Button*> buttons;
    std::vector<Ref<GameObject>> sections;
    int currentOpenedSection = 0;

    void Awake() override;
    void Start() override;
    // A tab the bar does not have hides every page and lights no button.
    void OpenSection(int prof);
    Button* GetSectionButton(int sec) const;
    void Turn(GameObject* page, bool isOn);
};
