// SelectMenu: a radio group. Each child is one option whose first button chooses it; the chosen
// option is drawn in the palette's green with reversed text, the others in the theme's secondary
// colour. Forms read selectionResult and refill themselves through RestoreSelection. It takes the
// options it finds when it wakes, so a builder adds it after them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <climits>
#include <vector>

class GameObject;

class SelectMenu : public Component {
public:
    struct SelectButton {
        int nb = 0;
        Ref<GameObject> tr;
    };
    static constexpr int NoSelection = INT_MIN;

    int selectionResult = NoSelection;
    std::vector<SelectButton> childs;

    void Awake() override;
    void Choose(int n);
    void RestoreSelection(int nb);

private:
    void Draw(const SelectButton& option, bool isOn);
};
