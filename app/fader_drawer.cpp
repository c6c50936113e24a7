#include "app/fader_drawer.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_draw_lists.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/scenes_numeration.h"
#include "ui/loading/fader_text.h"

#include <algorithm>

namespace {

// Above every canvas (the highest sorting orders the screens use are near 32767) and below the
// overlay labels, so that the fade's own texts are read on its cover.
constexpr int FaderSortOrderBase = TextOverlaySortOrder - 1000;

void DrawCover(const FaderOverlay& overlay) {
    Renderer* renderer = Renderer::Current();
    if (!renderer || overlay.color.a <= 0.0f || overlay.rectangles.empty()) return;
    DrawList2D list;
    float height = static_cast<float>(Screen::Height());
    for (const glm::vec4& r : overlay.rectangles) {
        // The fader measures from the top of the screen; the overlay from the bottom.
        glm::vec2 min(r.x, height - r.y - r.w);
        glm::vec2 max(r.x + r.z, height - r.y);
        list.AddQuad(min, max, {0, 0}, {1, 1}, overlay.color);
    }
    renderer->SubmitOverlay(list, FaderSortOrderBase + overlay.depth);
}

// The fade into a jump names the game ahead on its cover and fades the words with it.
void FadeTheTexts(Fader& fader, const FaderOverlay& overlay) {
    FaderText* text = fader.GetComponent<FaderText>();
    if (!text) {
        if (!fader.loadNextScene || fader.fadeScene != ScenesNumeration::PlayScene) return;
        text = fader.GetGameObject().AddComponent<FaderText>();
        text->SetTextsOfTheCurrentGame(fader.alternativeTitle);
    }
    // The loading card under a lifting cover names the same hill with its size: the cover's words
    // leave as soon as the card shows through instead of lying over the card's.
    const bool cardShows =
        !fader.instant && fader.FaderPhase >= Fader::FaderPhaseEnum::FADE_OUT_BLACK_PHASE1 && overlay.color.a < 1;
    text->ChangeTextAplha(cardShows ? 0.0f : std::clamp(overlay.color.a, 0.0f, 1.0f));
}

}  // namespace

void InstallFaderDrawer() {
    Fader::SetOverlayDrawer([](Fader& fader, const FaderOverlay& overlay) {
        DrawCover(overlay);
        FadeTheTexts(fader, overlay);
    });
}
