/*
 * Judges a segment by its point count and by exact coordinate comparison, so even a tiny offset in
 * a compared point makes it count as set.
 */
#include "hill/geometry/bezier_check.h"

bool BezierCheck::IsValid(const std::vector<float>& bezier) { return bezier.size() == 9; }

bool BezierCheck::IsValid(const std::vector<Vector2S>& bezier) { return bezier.size() == 4 && !IsZero(bezier); }

bool BezierCheck::IsZero(const std::vector<Vector2S>& bezier) {
    if (bezier.size() < 2) return true;
    for (size_t i = 1; i + 1 < bezier.size(); ++i) {
        if (bezier[i].x != bezier[0].x || bezier[i].y != bezier[0].y) return false;
    }
    return true;
}
