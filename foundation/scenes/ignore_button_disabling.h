// IgnoreButtonDisabling: a marker without members. An object tree that holds it, at its root or
// below, keeps its buttons usable when the scene controller disables every button of a scene
// before a change to the play scene. Screens put it on what must still answer meanwhile.
#pragma once

#include "engine/core/component.h"

class IgnoreButtonDisabling : public Component {};
