/*
 * Fills a 55-entry table from the seed, then draws by subtracting two entries and writing the
 * result back, so later draws depend on earlier ones. Sample scales that integer, and the other
 * public draws build on Sample with one draw per call; an added or dropped call shifts the values
 * that follow.
 */
#include "foundation/helpers/random_mine.h"

#include <climits>
#include <cstdlib>

namespace {

constexpr int32_t M = 2147483647;
constexpr int32_t Seed = 161803398;

// Large seeds make the set-up overflow; it must wrap in two's complement as the reference does.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

}  // namespace

RandomMine::RandomMine(int _seed) : seed(_seed) {
    // std::abs(INT_MIN) would overflow. A seed and its negative give the same sequence.
    int32_t t = _seed == INT_MIN ? INT_MAX : std::abs(_seed);
    int32_t mj = Sub(Seed, t);
    rand[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 21, 42, 8 and so on cover 1..54 once each; slot 0
        // stays unused.
        int ii = (21 * i) % 55;
        rand[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, M);
        mj = rand[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            rand[i] = Sub(rand[i], rand[1 + (i + 30) % 55]);
            if (rand[i] < 0) rand[i] = Add(rand[i], M);
        }
    }
    inext = 0;
    inextp = 21;
}

int32_t RandomMine::InternalSample() {
    if (++inext >= 56) inext = 1;
    if (++inextp >= 56) inextp = 1;
    int32_t r = Sub(rand[inext], rand[inextp]);
    // Keeps M itself out of the result, so Sample stays below 1.
    if (r == M) r = M - 1;
    if (r < 0) r = Add(r, M);
    rand[inext] = r;
    return r;
}

double RandomMine::Sample() { return InternalSample() * (1.0 / M); }

int RandomMine::IntBelow(int n) { return static_cast<int>(Sample() * n); }

float RandomMine::RandomRange(float min, float max) {
    float hi = max;
    float lo = min;
    if (min > max) {
        hi = min;
        lo = max;
    }
    float width = hi - lo;
    float part = static_cast<float>(Sample() * static_cast<double>(width));
    float v = lo + part;
    // Float rounding can carry the sum past a bound.
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

int RandomMine::PickOneOf(int choicesCount) {
    int n = choicesCount > 2 ? choicesCount : 2;
    float x = RandomRange(0.0f, 1.0f) * static_cast<float>(n);
    int i = static_cast<int>(x);
    if (i < 0) i = 0;
    // Narrowing to float can make RandomRange return 1.0, which for n = 3 gives index 3; this
    // brings it back to 2.
    if (i >= n) i = n - 1;
    return i;
}
