/*
 * Stores overrides, with a NULL uid for those meant for every player, and reads a player's own and
 * the shared ones as one list.
 */
#include "server/tables/prefs_override_rows.h"

#include "server/db/database.h"

namespace LocalServer {

void AddPrefsOverride(Connection& db, const PrefsOverride& prefsOverride) {
    Statement insert(db, "INSERT INTO prefs_overrides(uid, type, key, value, message) VALUES(?, ?, ?, ?, ?)");
    if (prefsOverride.uid)
        insert.Bind(1, *prefsOverride.uid);
    else
        insert.BindNull(1);
    insert.Bind(2, prefsOverride.type).Bind(3, prefsOverride.key).Bind(4, prefsOverride.value);
    insert.Bind(5, prefsOverride.message).Step();
}

std::vector<PrefsOverride> PrefsOverridesFor(Connection& db, std::string_view uid) {
    // A NULL uid never equals the bound one, so shared rows need their own IS NULL test.
    Statement select(
        db,
        "SELECT uid, type, key, value, message, uid IS NULL FROM prefs_overrides WHERE uid IS NULL OR uid = ? "
        "ORDER BY id");
    select.Bind(1, uid);
    std::vector<PrefsOverride> overrides;
    while (select.Step()) {
        std::optional<std::string> rowUid;
        // Column 5 marks a shared row, whose uid must stay unset rather than become a text.
        if (!select.Int(5)) rowUid = select.Text(0);
        overrides.push_back({rowUid, select.Text(1), select.Text(2), select.Text(3), select.Text(4)});
    }
    return overrides;
}

}  // namespace LocalServer
