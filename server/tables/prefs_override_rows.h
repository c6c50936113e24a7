// The rows behind prefs_checker.php: settings the server pushes to one player, or to every player
// when the row names no uid, in the order they were added. The control API adds them; the script
// reads those for the asking uid.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

// Every member has an initializer, so that a test names only the fields it sets.
struct PrefsOverride {
    std::optional<std::string> uid{};  // nothing: every player
    std::string type{};                // "s", "i", "f" or "b", as the client reads it
    std::string key{};
    std::string value{};
    std::string message{};  // shown to the player when longer than 5 characters
};

void AddPrefsOverride(Connection& db, const PrefsOverride& prefsOverride);
// The overrides for `uid` and for every player, oldest first.
std::vector<PrefsOverride> PrefsOverridesFor(Connection& db, std::string_view uid);

}  // namespace LocalServer
