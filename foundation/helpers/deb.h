// Deb: the game's logger front. Lines go to the engine log, which is switched off in normal runs.
#pragma once

#include "engine/core/log.h"

#include <string_view>

class Deb {
public:
    static void Log(std::string_view text) { ::Log::Info(text); }
};
