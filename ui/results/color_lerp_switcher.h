// ColorLerpSwitcher: the state stripe of a results row fades in half a second to the colour of its
// competitor's turn (waiting, on the gate, flying, landed, ...). Colours are 8-bit RGBA packed
// with red in the lowest byte. The competitor keeps the colour its stripe is heading for, so that a
// row rebuilt for it, or the row it moves to when the table re-sorts, fades on from there.
#pragma once

#include "competition/match/competitor_member.h"
#include "engine/core/component.h"

#include <cstdint>

class UiImage;

class ColorLerpSwitcher : public Component {
public:
    static constexpr float FadeDuration = 0.5f;

    uint32_t colourStart = 0;
    uint32_t colourEnd = 0;

    void Awake() override;
    void Update() override;

    void ChangeColor(CompetitorMember& cm, bool instant, bool network);
    static uint32_t GetColor(const CompetitorMember& cm, bool network);
    void SetColor(uint32_t c, bool is_final);
    // Starts the fade from `colourStart` to `colourEnd` over `duration` seconds of game time.
    void LerpColor(float duration);
    bool Fading() const { return duration > 0; }
    // The channels of `a` and `b` blended at t (0..1), each rounded to 8 bits.
    static uint32_t Blend(uint32_t a, uint32_t b, float t);

private:
    UiImage* Title() const;
    float elapsed = 0;
    float duration = 0;
};
