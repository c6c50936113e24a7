// CanvasGroup: fades a whole UI subtree (the state animator's alpha tracks and the panels' fades
// write it). A group can also stop its subtree from taking pointer hits.
#pragma once

#include "engine/core/component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};
