// PickerV2: the check box of a list row, bound to the row's select and deselect actions. In a
// single-select list a tap first deselects every row of the list, so exactly one stays on.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <vector>

class PickerV2 : public Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* checkdImg = "checked";
    static constexpr const char* uncheckdImg = "unchecked";

    bool checkd = false;
    bool multiSelect = false;
    std::vector<Action> onSelect;
    Action onDeselect;
    std::function<bool()> getValue;

    void SetItemID(Action _onSelect, Action _onDeselect, std::function<bool()> _getValue, bool _multiSelect);
    void SetItemID(std::vector<Action> _onSelect, Action _onDeselect, std::function<bool()> _getValue,
                   bool _multiSelect);

    bool isChecked() const { return checkd; }
    void Refresh();
    void Check();
    void Select(bool isOn);
    void SelectAllFunc(bool isOn);

private:
    void SetItemIDConstructor(std::vector<Action> _onSelect, Action _onDeselect, std::function<bool()> _getValue,
                              bool _multiSelect);
    bool bound = false;
};
