/*
 * Keeps jumps under numbered store keys, with an iterator that is both the next free slot and the
 * number of slots used.
 */
#include "foundation/player/statistics_manager.h"

#include "engine/store/store.h"

#include <string>

void StatisticsManager::SetJump(float length, int k_point) {
    int i = GetJumpIterator();
    Store::Current().SetFloat("StatisticsJumpsArray_length" + std::to_string(i), length);
    Store::Current().SetInt("StatisticsJumpsArray_k_point" + std::to_string(i), k_point);
    // Moved on after the slot is filled, so the count covers written slots.
    Store::Current().SetInt("StatisticsJumpsIterator", i + 1);
}

StatisticsManager::JumpStats StatisticsManager::GetJump(int iter) {
    return JumpStats(Store::Current().GetFloat("StatisticsJumpsArray_length" + std::to_string(iter)),
                     Store::Current().GetInt("StatisticsJumpsArray_k_point" + std::to_string(iter)));
}

std::vector<StatisticsManager::JumpStats> StatisticsManager::GetLastJumps(int quantity) {
    std::vector<JumpStats> result;
    int i = GetJumpIterator();
    for (int slot = i - quantity; slot < i; ++slot) {
        // With 3 jumps stored and 5 asked for, slots -2 to 2 are visited and 0, 1, 2 are read.
        // Dropped zero-length jumps are not replaced by older ones.
        if (slot < 0) continue;
        JumpStats jump = GetJump(slot);
        if (jump.length > 0) result.push_back(jump);
    }
    return result;
}

int StatisticsManager::GetJumpIterator() { return Store::Current().GetInt("StatisticsJumpsIterator"); }
