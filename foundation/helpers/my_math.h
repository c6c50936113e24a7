// MyMath: integer rounding as the scores and counters use it.
#pragma once

class MyMath {
public:
    // (val + 0.5) truncated toward zero: 2.5 gives 3, but -1.7 gives -1 (negatives move to zero).
    static int Round(float val) { return static_cast<int>(val + 0.5f); }
};
