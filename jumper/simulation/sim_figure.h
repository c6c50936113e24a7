// SimFigure: how a test jumper is seen in the hill creator: a small figure in flight ("Image", the
// sprite "SIMimage" in the test jumper's colour, facing the viewer) and its trail ("Trails", in the
// same colour, drawn from the take-off when its configuration asks). Elsewhere a test jumper is
// never seen, so it gets neither. CopyTrails keeps a landed test jumper's last trail drawn, paler,
// under "TrailsSimCopy" until that configuration lands again.
#pragma once

#include "hill/records/color_s.h"

class GameObject;
class TrailRenderer;

struct SimFigure {
    static constexpr const char* SpritePath = "Sprites/SIMimage";
    static constexpr const char* TrailsCopyName = "TrailsSimCopy";
    // The figure's side in metres; it stays readable on a whole-hill view.
    static constexpr float Size = 4;

    // Adds the figure and the trail under the body `sim`, in the creator's scene only.
    static void Attach(GameObject& sim, ColorS colour);
    static TrailRenderer* Trail(GameObject& sim);
    // The trail of a test jumper of configuration `index` stays drawn in a paler `colour`, and
    // the jumper flies on with a fresh trail of its own.
    static void CopyTrails(GameObject& trails, int index, ColorS colour);
    // Forgets the cached figure image.
    static void Reset();
};
