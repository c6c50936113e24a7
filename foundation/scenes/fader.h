// Fader: one scene change. It covers the screen with the theme's background colour, optionally
// shows the loading screen, loads the target scene by number and uncovers the screen again, then
// destroys itself. Created by Initiate::Fade; it survives exactly one scene load. The logic runs
// here; the overlay is drawn by whatever SetOverlayDrawer installs (the UI layer).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/scenes/fader_overlay.h"
#include "foundation/scenes/scene_queue.h"

#include <functional>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class GameObject;
class Scene;

class Fader : public Component {
public:
    enum class FaderPhaseEnum {
        INITIAL = 0,
        FADE_IN_BLACK_PHASE1 = 1,
        FADE_OUT_BLACK_PHASE1 = 2,
        FADE_IN_BLACK_PHASE2 = 3,
        FADE_OUT_BLACK_PHASE2 = 4,
        DESTROY = 5
    };
    // Called every frame with the fader and what it covers; the drawer may also add what the fade
    // shows over its cover.
    using OverlayDrawer = std::function<void(Fader&, const FaderOverlay&)>;

    int fadeScene = 0;
    float fadeDamp = 0;
    int TypeOfTransition = 0;
    bool instant = true;  // no loading screen
    bool loadNextScene = true;
    bool fadeInInstant = false;
    float alpha = 0;
    float lastAlpha = 0;
    float FadeInEndVal = 1.1f;
    float FadeOutEndVal = -0.1f;
    float fadeScalerConstant = 0.03f;
    glm::vec4 fadeColor{1, 1, 1, 1};
    glm::vec3 fadeColorTheme{0, 0, 0};
    int depth = 25;
    FaderPhaseEnum FaderPhase = FaderPhaseEnum::INITIAL;
    float startTime = 0;
    float loadingScreenMinInterval = 2;
    Ref<GameObject> ls;
    std::string alternativeTitle;
    // The one-shot actions queued before this change; they run with its load.
    SceneQueue::ActionList queuedActs;

    // What the overlay covers now (nothing for transitions other than 0, 2 and 4).
    FaderOverlay Overlay() const;
    static void SetOverlayDrawer(OverlayDrawer drawer);
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // One step toward covered (in) or uncovered (out); true once past 1 or below 0.
    bool FadeIn(bool instantStep);
    bool FadeOut(bool instantStep);
    void LoadFadeScene();
    void OnSceneLoaded(Scene& scene);

    static inline OverlayDrawer drawer;
    int listener = 0;
    bool listening = false;
    bool loadRequested = false;
};
