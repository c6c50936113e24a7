// PlayerProperties: the player's progression in the settings store. Only the computer
// difficulty exists so far; the settings keep it in step with CPU_DIFFICULTY.
#pragma once

class PlayerProperties {
public:
    // Stored under "CPUDifficultyLevel".
    static void SetDifficulty(int value);
    static int GetDifficulty();
};
