/*
 * Creates one fader object per call and sets its fields, leaving the change itself to the fader's
 * own updates.
 */
#include "foundation/scenes/initiate.h"

#include "engine/core/game_object.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/fader_properties.h"

void Initiate::Fade(int scene, float damp, int transition, bool showData, std::string_view _alternativeTitle) {
    Fader* fader = GameObject::Create("Fader")->AddComponent<Fader>();
    fader->fadeScene = scene;
    fader->TypeOfTransition = transition;
    fader->alternativeTitle = std::string(_alternativeTitle);
    fader->fadeDamp = damp;
    fader->instant = !showData;
    fader->queuedActs = SceneQueue::TakeQueuedActions();
}

void Initiate::FadeBlinkOnly() {
    Fader* fader = GameObject::Create("Fader")->AddComponent<Fader>();
    fader->instant = true;
    fader->loadNextScene = false;
    fader->loadingScreenMinInterval = 0.25f;
    fader->fadeInInstant = true;
    fader->fadeDamp = FaderProperties::veryslow;
    // Starts at 1.1, the fader's default FadeInEndVal and past the 1 that counts as covered, so
    // nothing has to fade in first.
    fader->alpha = 1.1f;
    fader->lastAlpha = 1.1f;
}
