// StatisticsManager: the distance and K point of every properly landed jump of the player, kept
// in the settings store in an ever-growing array; the statistics screens read the last ones.
#pragma once

#include <vector>

class StatisticsManager {
public:
    struct JumpStats {
        float length = 0;
        int k_point = 0;
        JumpStats() = default;
        JumpStats(float length, int k_point) : length(length), k_point(k_point) {}
    };

    static void SetJump(float length, int k_point);
    static JumpStats GetJump(int iter);
    // The last `quantity` slots, oldest first, without jumps of length 0.
    static std::vector<JumpStats> GetLastJumps(int quantity);
    static int GetJumpIterator();
    static int GetAllJumpsQuantityInStats() { return GetJumpIterator(); }
};
