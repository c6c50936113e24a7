// LayoutSplitted: a screen of two panes ("p1", "p2") stacked in portrait and side by side in
// landscape; the orientation pass lays it out. PanesFor is the rule alone, for any screen.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

class GameObject;

struct SplitPanes {
    glm::vec2 p1Position{0};
    glm::vec2 p2Position{0};
    glm::vec2 paneSize{0};
    glm::vec2 scrollSize{0};
};

class LayoutSplitted : public Component {
public:
    GameObject* p1 = nullptr;
    GameObject* p2 = nullptr;
    GameObject* p1sv = nullptr;
    GameObject* p2sv = nullptr;

    void Awake() override;
    void SetLayout(bool isPortrait);

    // `n`: the screen height in reference units; `widerThan16by9` as GlobalVariables tells it.
    static SplitPanes PanesFor(bool isPortrait, int n, bool widerThan16by9);
};
