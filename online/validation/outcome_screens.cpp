/*
 * Holds one constant row per handshake outcome and picks the row for an outcome code. Each row
 * carries two button masks, built by Buttons and read back through Shows and Hides. A button may
 * be in neither mask, and then both answer false, so the rows distinguish shown, hidden and not
 * mentioned. The pair flag is true in exactly those rows that show both retry and store, and an
 * edited row should keep to that.
 */
#include "online/validation/outcome_screens.h"

#include "online/validation/validation_manager.h"

namespace {

// Sets one bit per button number: RETRY, REPORT and PLAY_OFFLINE give 2 + 4 + 64 = 70. Eight bits
// have room for button numbers up to 7; a higher one would be lost in the cast to uint8_t.
constexpr uint8_t Buttons(std::initializer_list<WindowButton> buttons) {
    uint8_t bits = 0;
    for (WindowButton button : buttons) bits |= ButtonBit(button);
    return bits;
}

using enum WindowButton;

// The rows are built from constants alone, so they are ready before any dynamic initialisation
// runs. Here shown is 70 and hidden is 8, the store button; SKIP is in neither mask.
const OutcomeScreen NoConnection{"Start/bar-chart",
                                 "NO CONNECTION",
                                 "IT LOOKS LIKE MOBILE NETWORK IS DISABLED. PLEASE CONNECT TO THE INTERNET TO USE APP.",
                                 Buttons({RETRY, REPORT, PLAY_OFFLINE}),
                                 Buttons({STORE}),
                                 false};
// Play offline is in neither mask here, unlike in the rows that offer it or hide it.
const OutcomeScreen BannedVersion{
    "Start/cancel (1)",       "BANNED",         "THIS VERSION IS BANNED. PLEASE UPDATE THE GAME.",
    Buttons({REPORT, STORE}), Buttons({RETRY}), false};
const OutcomeScreen UpdateNeeded{
    "Start/padlock",          "OLD VERSION",    "THERE IS NEW APP VERSION IN STORE. PLEASE UPDATE THE GAME.",
    Buttons({REPORT, STORE}), Buttons({RETRY}), false};
// The only row that mentions SKIP, since only an optional update can be skipped.
const OutcomeScreen UpdateAvailable{"Start/padlock",
                                    "OLD VERSION",
                                    "THERE IS NEW APP VERSION IN STORE. DO YOU WANT TO UPDATE?",
                                    Buttons({STORE, SKIP}),
                                    Buttons({RETRY, REPORT}),
                                    false};
// Retry and store are both shown, hence the pair flag; nothing is left to hide but SKIP, which the
// row does not mention.
const OutcomeScreen ServerDoesNotRespond{"Start/lightning",
                                         "SERVER NOT RESPONDING",
                                         "LOOKS LIKE SERVER IS DOWN. PLEASE REPORT THE ISSUE.",
                                         Buttons({RETRY, REPORT, STORE, PLAY_OFFLINE}),
                                         0,
                                         true};
const OutcomeScreen PlayerBanned{"Start/cancel",           "BANNED",         "YOUR ACCOUNT IS BANNED.",
                                 Buttons({RETRY, REPORT}), Buttons({STORE}), false};
const OutcomeScreen TimeMismatch{"Start/clock",
                                 "TIME MISMATCH",
                                 "YOUR TIME DOES NOT MATCH SERVER TIME. PLEASE CHANGE IT IN SYSTEM SETTINGS.",
                                 Buttons({RETRY, REPORT}),
                                 Buttons({STORE}),
                                 false};
// The texts are null, not empty, so they must be tested before a std::string is made from them.
// Both masks are 0: the row neither shows nor hides a button.
const OutcomeScreen Passed{nullptr, nullptr, nullptr, 0, 0, false};
// Same picture and buttons as NoConnection; only the title and the description differ.
// TimeoutConnection opens it when the 30-second timer runs out.
const OutcomeScreen Timeout{"Start/bar-chart",
                            "TIMEOUT",
                            "IT LOOKS LIKE MOBILE NETWORK IS TOO SLOW. PLEASE CONNECT TO THE INTERNET TO USE APP.",
                            Buttons({RETRY, REPORT, PLAY_OFFLINE}),
                            Buttons({STORE}),
                            false};
const OutcomeScreen VerificationErrorInit{
    "Start/cancel",
    "ERROR",
    "VERIFICATION ERROR. (1)\nDOWNLOAD UPDATE/NEWEST VERSION OF GAME AND TRY AGAIN.",
    Buttons({RETRY, REPORT, STORE, PLAY_OFFLINE}),
    0,
    true};
// Differs from VerificationErrorInit only in the number in its text, which is how a player's
// report can tell the two apart.
const OutcomeScreen VerificationErrorFinal{
    "Start/cancel",
    "ERROR",
    "VERIFICATION ERROR. (2)\nDOWNLOAD UPDATE/NEWEST VERSION OF GAME AND TRY AGAIN.",
    Buttons({RETRY, REPORT, STORE, PLAY_OFFLINE}),
    0,
    true};
const OutcomeScreen KeyNotSaved{"Start/cancel",   "ERROR", "KEY ERROR. (3)", Buttons({RETRY, REPORT, PLAY_OFFLINE}),
                                Buttons({STORE}), false};
// Reached from HandleReply for an empty or database-refusal body, and from CanPlayOffline.
const OutcomeScreen ServerError{"Start/cancel",
                                "SERVER ERROR",
                                "SERVER DOES NOT WORK. YOU CAN STILL PLAY OFFLINE.",
                                Buttons({RETRY, REPORT, STORE, PLAY_OFFLINE}),
                                0,
                                true};
// The only row that hides play offline outright.
const OutcomeScreen VerificationErrorInitKey{
    "Start/cancel",
    "ERROR",
    "VERIFICATION ERROR. (0)\nDOWNLOAD UPDATE/NEWEST VERSION OF GAME AND TRY AGAIN.",
    Buttons({RETRY, REPORT, STORE}),
    Buttons({PLAY_OFFLINE}),
    true};

}  // namespace

// The reference is to a constant of this file, so it stays valid for the whole run and callers
// need not copy the row.
const OutcomeScreen& OutcomeScreenFor(int er) {
    using E = ValidationManager::ERROR;
    switch (er) {
    case E::NO_CONNECTION: return NoConnection;
    case E::BANNED_VERSION: return BannedVersion;
    case E::UPDATE_NEEDED: return UpdateNeeded;
    case E::UPDATE_AVAILABLE: return UpdateAvailable;
    case E::SERVER_DOES_NOT_RESPOND: return ServerDoesNotRespond;
    case E::PLAYER_BANNED: return PlayerBanned;
    case E::TIME_MISMATCH: return TimeMismatch;
    case E::PASSED: return Passed;
    case E::TIMEOUT: return Timeout;
    case E::VERIFICATION_ERROR_INIT: return VerificationErrorInit;
    case E::KEY_NOT_SAVED: return KeyNotSaved;
    case E::SERVER_ERROR: return ServerError;
    case E::VERIFICATION_ERROR_INIT_KEY: return VerificationErrorInitKey;
    // VERIFICATION_ERROR_FINAL (11) has no case of its own and lands here, as does 0, the value of
    // a window that has no outcome yet.
    default: return VerificationErrorFinal;
    }
}
