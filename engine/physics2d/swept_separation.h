// SweptSeparation: a cheap proof that two shapes stay apart while they move over a step. Box2D's
// step asks for the time of impact of every contact of a moving body, and a fast body's fat box
// holds many edges that it passes far from: the edges of the ground below a jumper in flight, those
// of an in-run ahead of and behind it. Box2D only ever acts on a time of impact where the two
// shapes come within its touching distance; where they stay farther apart than that for the whole
// step, the answer can only be that they stay apart.
#pragma once

struct b2TOIInput;

namespace SweptSeparation {

// True when the two shapes' cores, swept over [0, tMax], stay farther apart than
// b2TimeOfImpact's touching distance with room for rounding: it would then find no touch.
bool ApartThroughout(const b2TOIInput& input);

}  // namespace SweptSeparation
