// The validation window's outcome screens: for each outcome of a handshake the picture, the title
// and the description it shows, which of the five buttons it shows or hides, and whether retry and
// the store's "CHECK FOR UPDATE" stand side by side. The window's OpenError reads its row here.
#pragma once

#include <cstdint>

// The window's buttons by their numbers in the template ("Button1" .. "Button6"; there is no 5).
enum class WindowButton : uint8_t { RETRY = 1, REPORT = 2, STORE = 3, SKIP = 4, PLAY_OFFLINE = 6 };

constexpr uint8_t ButtonBit(WindowButton button) { return static_cast<uint8_t>(1u << static_cast<int>(button)); }

struct OutcomeScreen {
    // Null for the passed handshake, whose screen shows nothing.
    const char* sprite;
    const char* title;
    const char* description;
    uint8_t shown;
    uint8_t hidden;
    bool pair;

    bool Shows(WindowButton button) const { return (shown & ButtonBit(button)) != 0; }
    bool Hides(WindowButton button) const { return (hidden & ButtonBit(button)) != 0; }
};

// Every value outside 1..14 has the screen of VERIFICATION_ERROR_FINAL.
const OutcomeScreen& OutcomeScreenFor(int er);
