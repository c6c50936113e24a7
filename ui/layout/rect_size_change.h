// RectSizeChange: a scroll list that takes its height (and the places of the fade strips at its
// ends, "FadeTexture" and "FadeTexture (1)") from the screen's shape, by scene and list kind. It
// fits itself when it starts and again in every orientation pass. FitFor is the rule alone.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <optional>

enum class RectType {
    OLD = 0,
    PLAYERS_LIST = 1,
    HILLS_LIST = 2,
    HC_PARAMETERS = 3,
    INVENTORY = 4,
    NEW_MIN_SIZE_AND_POSITION_PARAM = 5,
    MULTI_SELECT_TOOL = 6,
    CONSTANT_SIZE_FROM_TRANSFORM = 7,
};

struct ListFit {
    std::optional<glm::vec2> anchoredPosition;  // kept when absent
    glm::vec2 size{0};
    std::optional<float> topFade, bottomFade;  // not moved when absent
};

struct ScreenShape {
    int scene = 0;
    int n = 0;               // screen height in reference units
    float hw = 0;            // height / width
    bool wide = false;       // width / height > 0.59
    float playerHillsY = 0;  // anchored y of "PlayerHills" (creator hill list)
};

class RectSizeChange : public Component {
public:
    RectType _type = RectType::OLD;
    bool setAlternative = false;
    int constant_size = 0;
    int height_minuser = 0;
    int topAddOffset_y = 0;
    int anchoredPosition_y = 0;
    int bottomOffset = 0;
    int min_size = 0;

    void Start() override { RefreshSize(); }
    void RefreshSize();

    // Nothing for a kind (or scene) that keeps its size.
    std::optional<ListFit> FitFor(const ScreenShape& shape) const;

private:
    std::optional<ListFit> Generic(const ScreenShape& shape) const;
};
