#include "engine/physics2d/polygon_hull.h"

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

namespace {

constexpr float WeldDistance = 0.5f * b2_linearSlop;

// Set's welding: a corner closer to a kept one than half the linear slop is dropped.
int Weld(const b2Vec2* corners, int count, b2Vec2* kept) {
    int keptCount = 0;
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int j = 0; j < keptCount && unique; ++j)
            unique = b2DistanceSquared(corners[i], kept[j]) >= WeldDistance * WeldDistance;
        if (unique) kept[keptCount++] = corners[i];
    }
    return keptCount;
}

// Set's gift wrapping from the rightmost corner (the lowest of them on a tie). The hull's corners
// go to `hull`; 0 when the wrap does not come back to its start within the eight Box2D holds.
int Wrap(const b2Vec2* ps, int n, b2Vec2* hull) {
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        const float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    int m = 0;
    for (int ih = i0;;) {
        if (m == b2_maxPolygonVertices) return 0;
        hull[m] = ps[ih];
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            const b2Vec2 r = ps[ie] - hull[m];
            const b2Vec2 v = ps[j] - hull[m];
            const float c = b2Cross(r, v);
            if (c < 0.0f) ie = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) return m;
    }
}

// The area as Set's centroid sums it, in triangles from the first corner.
float CentroidArea(const b2Vec2* vs, int count) {
    const b2Vec2 s = vs[0];
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        const b2Vec2 p1 = vs[0] - s;
        const b2Vec2 p2 = vs[i] - s;
        const b2Vec2 p3 = i + 1 < count ? vs[i + 1] - s : vs[0] - s;
        area += 0.5f * b2Cross(p2 - p1, p3 - p1);
    }
    return area;
}

}  // namespace

bool PolygonHull::TakenByBox2D(const b2Vec2* corners, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    b2Vec2 welded[b2_maxPolygonVertices];
    const int n = Weld(corners, count, welded);
    if (n < 3) return false;
    b2Vec2 hull[b2_maxPolygonVertices];
    const int m = Wrap(welded, n, hull);
    if (m < 3) return false;
    for (int i = 0; i < m; ++i)
        if (!((hull[i + 1 < m ? i + 1 : 0] - hull[i]).LengthSquared() > b2_epsilon * b2_epsilon)) return false;
    return CentroidArea(hull, m) > b2_epsilon;
}
