// Initiate: the entry to every scene change after start-up: a fader object that covers the
// screen, loads the scene by number and uncovers it again. The scene controller calls it.
#pragma once

#include <string_view>

class Initiate {
public:
    // `damp` is a FaderProperties speed; `transition` chooses what the overlay covers; with
    // `showData` the loading screen is shown. The one-shot actions queued so far go with this
    // change.
    static void Fade(int scene, float damp, int transition = 0, bool showData = false,
                     std::string_view _alternativeTitle = "");
    // Covers the screen at once and uncovers it slowly, without a scene change.
    static void FadeBlinkOnly();
};
