// ProfileLoaded: the holder of the profiles in use: the player's own profile (list 0, slot 0) and
// the current one. So far they are held in memory only.
#pragma once

#include "foundation/ski_jumper_profile.h"

class ProfileLoaded {
public:
    static inline SkiJumperProfile SJP_default;
    static SkiJumperProfile& Get() { return current; }

private:
    static inline SkiJumperProfile current;
};
