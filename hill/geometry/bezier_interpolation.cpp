/*
 * Thins a line by starting from one chord per gap-free piece and repeatedly splitting the chord
 * with the largest deviation. Interpolate counts the gaps, GetSegments makes the first chords,
 * Reduce splits them until the budget or the tolerance stops it, and GetPoints turns them back
 * into points. Segments hold indices into the input points, not copies.
 */
#include "hill/geometry/bezier_interpolation.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsGap(glm::vec2 p) { return std::isnan(p.x) || std::isnan(p.y); }

// A NaN distance ranks below every number.
bool Farther(double candidate, double best) {
    if (std::isnan(candidate)) return false;
    if (std::isnan(best)) return true;
    return candidate > best;
}

}  // namespace

std::vector<glm::vec2> DouglasPeuckerInterpolation::Interpolate(const std::vector<glm::vec2>& points, int max,
                                                                double tolerance) {
    if (max < MinPoints || static_cast<int>(points.size()) < max) return points;
    int gaps = 0;
    for (glm::vec2 p : points) gaps += IsGap(p) ? 1 : 0;
    std::vector<Segment> segments = GetSegments(points);
    Reduce(segments, points, max, gaps, tolerance);
    return GetPoints(std::move(segments), points);
}

std::vector<DouglasPeuckerInterpolation::Segment> DouglasPeuckerInterpolation::GetSegments(
    const std::vector<glm::vec2>& points) {
    std::vector<Segment> segments;
    int previous = 0;
    for (int g = 0; g < static_cast<int>(points.size()); ++g) {
        if (!IsGap(points[g])) continue;
        // The gap itself belongs to no segment. With five points and a gap at index 2, the
        // segments are 0 to 1 and 3 to 4.
        segments.push_back(CreateSegment(previous, g - 1, points));
        previous = g + 1;
    }
    segments.push_back(CreateSegment(previous, static_cast<int>(points.size()) - 1, points));
    return segments;
}

DouglasPeuckerInterpolation::Segment DouglasPeuckerInterpolation::CreateSegment(int start, int end,
                                                                                const std::vector<glm::vec2>& points) {
    Segment segment{start, end, -1, 0};
    if (end - start <= 1) return segment;
    // Starting from the first inner point gives the segment a valid split index even when every
    // distance is NaN, as happens when its two ends coincide.
    segment.Perpendicular = start + 1;
    segment.Distance = GetDistance(points[start], points[end], points[start + 1]);
    for (int i = start + 2; i < end; ++i) {
        const double d = GetDistance(points[start], points[end], points[i]);
        if (Farther(d, segment.Distance)) {
            segment.Distance = d;
            segment.Perpendicular = i;
        }
    }
    return segment;
}

void DouglasPeuckerInterpolation::SplitSegment(std::vector<Segment>& segments, size_t index,
                                               const std::vector<glm::vec2>& points) {
    // This must be a copy, since the erase below would leave a reference pointing at another
    // element. Both halves share the split point as an end, and appending them breaks the order
    // along the line, which GetPoints restores.
    const Segment split = segments[index];
    segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(index));
    segments.push_back(CreateSegment(split.Start, split.Perpendicular, points));
    segments.push_back(CreateSegment(split.Perpendicular, split.End, points));
}

void DouglasPeuckerInterpolation::Reduce(std::vector<Segment>& segments, const std::vector<glm::vec2>& points, int max,
                                         int gaps, double tolerance) {
    // Without gaps, S segments yield S + 1 points, so the loop ends at max - 1 segments, which is
    // max points.
    while (static_cast<int>(segments.size()) + gaps < max - 1) {
        size_t best = 0;
        for (size_t i = 1; i < segments.size(); ++i) {
            // The comparison is strict, so among equal deviations the earliest entry in the list
            // is split.
            if (Farther(segments[i].Distance, segments[best].Distance)) best = i;
        }
        // A segment without an inner point cannot be split further.
        if (segments[best].Distance <= tolerance || segments[best].Perpendicular < 0) return;
        SplitSegment(segments, best, points);
    }
}

std::vector<glm::vec2> DouglasPeuckerInterpolation::GetPoints(std::vector<Segment> segments,
                                                              const std::vector<glm::vec2>& points) {
    std::stable_sort(segments.begin(), segments.end(),
                     [](const Segment& a, const Segment& b) { return a.Start < b.Start; });
    std::vector<glm::vec2> output;
    output.reserve(segments.size() + 1);
    const size_t n = segments.size();
    for (size_t i = 0; i < n; ++i) {
        const Segment& s = segments[i];
        // Neighbouring segments share a point, so each one writes its start, and an end is written
        // only before a gap or at the end of the line.
        output.push_back(points[s.Start]);
        const size_t after = static_cast<size_t>(s.End) + 1;
        const bool gapAfter = after < points.size() && IsGap(points[after]);
        if (gapAfter || i == n - 1) {
            output.push_back(points[s.End]);
            if (gapAfter) output.push_back(points[after]);
        }
    }
    return output;
}

double DouglasPeuckerInterpolation::GetDistance(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    const glm::vec2 d = b - a;
    // The position of p's projection along the chord, 0 at a and 1 at b. Outside that range the
    // nearer end is used: for a = (0, 0), b = (10, 0), p = (13, 4), s is 1.3 and the distance is
    // 5, not 4.
    const float s = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y);
    glm::vec2 q;
    if (s < 0) {
        q = a;
    } else if (s > 1) {
        q = b;
    } else {
        q = a + s * d;
    }
    const float dx = p.x - q.x;
    const float dy = p.y - q.y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}
