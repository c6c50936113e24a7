/*
 * Puts the engine's process-wide state back by calling one reset after another; the list is kept
 * by hand, so a new singleton with state must be added here or its values carry over.
 */
#include "engine/engine_state.h"

#include "engine/ads/ad_provider.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/layer_mask.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/screen.h"
#include "engine/render/model_file.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"

void ResetEngineState() {
    Paths::Reset();
    Resources::Reset();
    AudioClip::Reset();
    ModelFile::Reset();
    Templates::Clear();
    Clock::Active().Reset();
    LayerMask::Reset();
    MainThreadQueue::Clear();
    Screen::Reset();
    Application::Reset();
    // The event queue needs its own call: Input::Reset leaves events still queued there alone.
    PlatformEvents::Reset();
    Input::Reset();
    RenderSettings::Reset();
    Store::SetCurrent(nullptr);
    AdProvider::Reset();
}
