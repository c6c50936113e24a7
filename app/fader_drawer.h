// Draws the fader's cover over every canvas through the renderer's 2D overlay, and gives the
// fade into the play scene its texts (the game ahead) that fade with the cover.
#pragma once

void InstallFaderDrawer();
