// The report mail of the validation window's report button: the mailto link to the game's contact
// address whose subject names the outcome and the player, and whose body carries what support
// needs to find the device (model, system, user id, version and the enciphered report).
#pragma once

#include <string>

// `lastMessage` is the outcome on screen (0 when none).
std::string ReportMailLink(int lastMessage);
