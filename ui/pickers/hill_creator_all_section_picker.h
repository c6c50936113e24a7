// Area ui/pickers: tab bars, pagers, radio groups, lit rows and check boxes.
// HillCreatorAllSectionPicker: the two tabs of the creator's hill list, online hills and the
// player's own. The open tab is stored (a visit home resets it to the online hills); the swipe
// fields work only on the online page.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <vector>

class Button;
class GameObject;

class HillCreatorAllSectionPicker : public Component {
public:
    enum class HillCreatorSections { ONLINE = 0, PLAYER = 1 };
    static constexpr const char* StoredKey = "HILLCREATORALLSECTIONLAST";

    Ref<GameObject> ONLINE_SECTION;
    Ref<GameObject> PLAYER_SECTION;
    std::vector<Button*> buttons;

    void Start() override;
    void OpenSection(HillCreatorSections prof);
    void Turn(GameObject* page, bool isOn);
};
