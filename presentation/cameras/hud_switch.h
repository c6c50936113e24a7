// HudSwitch: shows or hides the play scene's heads-up display (the camera button and the camera
// panel) at once, for the free camera's clear view of the hill.
#pragma once

namespace HudSwitch {
void SwitchUI(bool show);
}
