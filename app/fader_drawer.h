// Draws the fader's cover over everything else on screen, through the renderer's 2D overlay.
#pragma once

void InstallFaderDrawer();
