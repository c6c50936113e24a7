/*
 * Runs a scene change behind a fade: Update steps through the phases, FadeIn and FadeOut move
 * alpha, and LateUpdate hands the overlay to the drawer. The normal path covers the screen, puts
 * up the loading screen, uncovers it, loads, and removes everything after a minimum time. The
 * instant path loads while covered, without a loading screen, and then fades out. The scene-loaded
 * callback moves the phase on after a load, so the fader has to stay enabled until then.
 */
#include "foundation/scenes/fader.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "foundation/scenes/object_resource.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/themes/theme_controller.h"

#include <algorithm>

namespace {

void KeepAcrossLoads(GameObject& object) {
    World& world = World::Current();
    world.MoveRootToScene(object, world.KeptScene());
}

}  // namespace

void Fader::SetOverlayDrawer(OverlayDrawer newDrawer) { drawer = std::move(newDrawer); }

void Fader::OnEnable() {
    // Red is in the low byte and the top byte is ignored: 0xFF0080FF gives red 1, green 128 / 255
    // = 0.502 and blue 0.
    uint32_t packed = ThemeController::GetBackgroundColor();
    fadeColorTheme = {static_cast<float>(packed & 0xFF) / 255.0f, static_cast<float>((packed >> 8) & 0xFF) / 255.0f,
                      static_cast<float>((packed >> 16) & 0xFF) / 255.0f};
    // The listener holds a Ref and checks it, so a call that comes after the fader is gone does
    // nothing.
    Ref<Fader> self(this);
    listener = SceneManager::SceneLoaded().Add([self](Scene& scene) {
        if (Fader* fader = self.Get()) fader->OnSceneLoaded(scene);
    });
    listening = true;
}

void Fader::OnDisable() {
    if (!listening) return;
    SceneManager::SceneLoaded().Remove(listener);
    listening = false;
}

bool Fader::FadeIn(bool instantStep) {
    // Scaled by frame time, with 0.016 s as the unit. The clamp keeps the easing curve below
    // within 0 to 1; t = 0.5 gives s = 0.75 - 0.25 = 0.5.
    float t = std::clamp(fadeDamp * fadeScalerConstant * (Time::DeltaTime() / 0.016f), 0.0f, 1.0f);
    float s = 3 * t * t - 2 * t * t * t;
    // This blend approaches FadeInEndVal without passing it, so that value must lie above 1 for
    // the finish test to succeed; FadeOut likewise needs an end value below 0.
    alpha = FadeInEndVal * s + alpha * (1 - s);
    // A long frame could finish the fade in one jump; a change above 0.5 is replaced by a small
    // step.
    if (alpha - lastAlpha > 0.5f) alpha = lastAlpha + fadeDamp / 100;
    if (instantStep) alpha = FadeInEndVal;
    lastAlpha = alpha;
    return alpha > 1;
}

bool Fader::FadeOut(bool instantStep) {
    float t = std::clamp(fadeDamp * fadeScalerConstant * (Time::DeltaTime() / 0.016f), 0.0f, 1.0f);
    float s = 3 * t * t - 2 * t * t * t;
    alpha = FadeOutEndVal * s + alpha * (1 - s);
    if (lastAlpha - alpha > 0.5f) alpha = lastAlpha - fadeDamp / 100;
    if (instantStep) alpha = FadeOutEndVal;
    lastAlpha = alpha;
    return alpha < 0;
}

void Fader::LoadFadeScene() {
    // Update calls this every frame while its phase waits for the load, so repeats must be
    // ignored.
    if (loadRequested) return;
    loadRequested = true;
    // Must happen before the load, or the fader would go away with the old scene.
    KeepAcrossLoads(GetGameObject());
    SceneQueue::QueueForLoadOf(fadeScene, std::move(queuedActs));
    queuedActs.clear();
    SceneManager::LoadScene(fadeScene);
}

void Fader::OnSceneLoaded(Scene& scene) {
    Log::Info(std::string("FADER LVL FINISHED IS PLAY SCNENE NEXT? : ") +
              (scene.BuildIndex() == ScenesNumeration::PlayScene ? "True" : "False"));
    // The plain path relies on the declared order of the phases: the next value after the current
    // one is taken.
    FaderPhase =
        instant ? FaderPhaseEnum::FADE_OUT_BLACK_PHASE2 : static_cast<FaderPhaseEnum>(static_cast<int>(FaderPhase) + 1);
}

void Fader::Update() {
    switch (FaderPhase) {
    case FaderPhaseEnum::INITIAL:
    case FaderPhaseEnum::FADE_IN_BLACK_PHASE1:
        FaderPhase = FaderPhaseEnum::FADE_IN_BLACK_PHASE1;
        if (!FadeIn(fadeInInstant)) break;
        if (instant && loadNextScene) {
            LoadFadeScene();
        } else if (instant) {
            FaderPhase = FaderPhaseEnum::FADE_OUT_BLACK_PHASE2;
        } else {
            GameObject* screen = ObjectResource::Instantiate(ObjectToLoad::LOADING_SCREEN);
            if (screen) KeepAcrossLoads(*screen);
            ls = screen;
            FaderPhase = FaderPhaseEnum::FADE_OUT_BLACK_PHASE1;
        }
        break;
    case FaderPhaseEnum::FADE_OUT_BLACK_PHASE1:
        if (!FadeOut(false)) break;
        // Refreshed until the load is requested and then left alone, so loading time counts
        // towards the loading screen's minimum interval.
        if (!loadRequested) startTime = static_cast<float>(Time::RealtimeSinceStartup());
        if (loadNextScene)
            LoadFadeScene();
        else
            FaderPhase = instant ? FaderPhaseEnum::FADE_OUT_BLACK_PHASE2 : FaderPhaseEnum::FADE_IN_BLACK_PHASE2;
        break;
    case FaderPhaseEnum::FADE_IN_BLACK_PHASE2:
        // If the interval were 3 s and the load took 2 s, the loading screen would stay about 1 s
        // more.
        if (instant || Time::RealtimeSinceStartup() - startTime >= loadingScreenMinInterval)
            FaderPhase = FaderPhaseEnum::DESTROY;
        break;
    case FaderPhaseEnum::FADE_OUT_BLACK_PHASE2:
        if (FadeOut(false)) FaderPhase = FaderPhaseEnum::DESTROY;
        break;
    case FaderPhaseEnum::DESTROY:
        // The loading screen was moved to the kept scene, so no scene load removes it.
        if (GameObject* screen = ls.Get()) Destroy(screen);
        Destroy(&GetGameObject());
        break;
    }
}

void Fader::LateUpdate() {
    if (drawer) drawer(*this, Overlay());
}

FaderOverlay Fader::Overlay() const {
    FaderOverlay overlay;
    overlay.depth = depth;
    // Multiplied per component, so fadeColor's alpha also scales the fade.
    overlay.color = glm::vec4(fadeColorTheme, alpha) * fadeColor;
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    // The strip scales with the height and is cut to whole pixels: 2560 gives 242, 1920 gives 181.
    // Type 2 leaves it uncovered, type 4 covers its first 30 percent in width, and unlisted types
    // cover nothing.
    float band = static_cast<float>(static_cast<int>(height / 2560.0f * 242.0f));
    switch (TypeOfTransition) {
    case 0: overlay.rectangles.push_back({0, 0, width, height}); break;
    case 2: overlay.rectangles.push_back({0, band, width, height - band}); break;
    case 4:
        overlay.rectangles.push_back({0, 0, 0.3f * width, band + 50});
        overlay.rectangles.push_back({0, band, width, height - band});
        break;
    default: break;
    }
    return overlay;
}

void Fader::Reset() { drawer = nullptr; }
