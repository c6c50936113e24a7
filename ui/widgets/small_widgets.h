// The one-job components screens carry: a row placed at its height, parts hidden on the desktop
// or behind the shop blocker, and the markers that other parts look for.
#pragma once

#include "engine/core/component.h"

// Keeps the horizontal place and sets the vertical one to `y_pos`.
class SetContentTransform : public Component {
public:
    float y_pos = 150;
    void SetValidPos();
};

// Hidden on a desktop build without the phone game's features. The Linux build is the phone game
// and keeps it, though it tells the server it runs on a PC.
class HideMePlatform : public Component {
public:
    void Start() override;
};

// Hidden from the moment it is made.
class ShopBlockerController : public Component {
public:
    void Awake() override;
};

// The value holder of one creator property row; the creator's value control reads and writes it.
class PropertyValue : public Component {
public:
    float currentValue = 0;
    float defaultValue = 0;
};

// Markers: the hill-size label and the hill-name label of a hill card.
class HSController : public Component {};
class SetHillName : public Component {};
