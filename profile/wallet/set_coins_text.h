// SetCoinsText: a rich-text label that shows an amount of coins behind the coin picture, in the
// theme's text colour; the profile screen's title shows the player's coins with it.
#pragma once

#include "engine/core/component.h"

class SetCoinsText : public Component {
public:
    void SetText(float quantity);
};
