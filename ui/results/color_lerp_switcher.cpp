/*
 * Paints a row's stripe in the colour of its competitor's state and fades between two such
 * colours. ChangeColor sets both ends of the fade and Update advances it frame by frame until the
 * end colour is reached. A `duration` of zero means that no fade is running.
 */
#include "ui/results/color_lerp_switcher.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"

#include <algorithm>
#include <cmath>

UiImage* ColorLerpSwitcher::Title() const {
    GameObject* stripe = GetGameObject().FindChild("Background/2");
    return stripe ? stripe->GetComponent<UiImage>() : nullptr;
}

void ColorLerpSwitcher::Awake() {
    colourStart = ColorsLibrary::grayStart;
    if (UiImage* title = Title()) title->SetColor(ColorsLibrary::FromPacked(colourStart));
}

// Readiness outranks the state: a ready competitor is green even while WAITING, and only LEFT
// overrides that with dark grey. The spectator test comes before both, but counts in network games
// alone.
uint32_t ColorLerpSwitcher::GetColor(const CompetitorMember& cm, bool network) {
    using PState = PlayerState::State;
    if (network && cm.isSpectator) return ColorsLibrary::grayHiddenPos;
    if (cm.isReady) return cm.state() == PState::LEFT ? ColorsLibrary::grayDark : ColorsLibrary::green;
    switch (cm.state()) {
    case PState::NONE: return ColorsLibrary::gray;
    case PState::WAITING: return ColorsLibrary::white;
    case PState::START: return ColorsLibrary::red;
    case PState::FLYING: return ColorsLibrary::salmon;
    case PState::LANDED: return ColorsLibrary::orange;
    case PState::ENDED: return ColorsLibrary::yellow;
    case PState::LEFT: return ColorsLibrary::grayDark;
    }
    return ColorsLibrary::green;
}

void ColorLerpSwitcher::ChangeColor(CompetitorMember& cm, bool instant, bool network) {
    colourStart = cm.my_color;
    colourEnd = GetColor(cm, network);
    // The row keeps no reference to its competitor across frames (the match may end while a
    // stripe fades), so the competitor takes the colour the stripe is heading for now.
    cm.my_color = colourEnd;
    // Stops a fade still running from an earlier change, which would otherwise go on towards the
    // new end colour even when the change is instant.
    duration = 0;
    SetColor(colourStart, false);
    if (colourStart == colourEnd) return;
    if (instant)
        SetColor(colourEnd, true);
    else
        LerpColor(FadeDuration);
}

void ColorLerpSwitcher::SetColor(uint32_t c, bool is_final) {
    if (UiImage* title = Title()) title->SetColor(ColorsLibrary::FromPacked(c));
    // Only a final colour becomes the new start. Were the blended colours stored too, each frame
    // would blend from the previous mix and the fade would no longer be linear.
    if (is_final) colourStart = c;
}

void ColorLerpSwitcher::LerpColor(float fadeDuration) {
    elapsed = 0;
    duration = fadeDuration;
}

void ColorLerpSwitcher::Update() {
    if (duration <= 0) return;
    // The end colour is painted exactly, not blended, one frame after the time has run out.
    if (elapsed >= duration) {
        duration = 0;
        SetColor(colourEnd, true);
        return;
    }
    SetColor(Blend(colourStart, colourEnd, std::clamp(elapsed / duration, 0.0f, 1.0f)), false);
    elapsed += Time::DeltaTime();
}

// Each byte is blended on its own, alpha included: 100 to 200 at t = 0.25 gives 125, and 0 to 255
// at t = 0.5 gives 127.5, rounded to 128.
uint32_t ColorLerpSwitcher::Blend(uint32_t a, uint32_t b, float t) {
    uint32_t blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float from = static_cast<float>((a >> shift) & 0xFFu) / 255.0f;
        const float to = static_cast<float>((b >> shift) & 0xFFu) / 255.0f;
        blended |= static_cast<uint32_t>(std::lround((from + (to - from) * t) * 255.0f)) << shift;
    }
    return blended;
}
