/*
 * Stores the card of a user and reads it back with the coins of the user's wallet put in place of
 * the stored ones where a wallet exists.
 */
#include "server/tables/user_info_rows.h"

#include "server/db/database.h"

namespace LocalServer {

// Replaces the whole row of the uid, so a member left empty empties its column too.
void PutUserInfo(Connection& db, const UserInfoRow& info) {
    Statement insert(db,
                     "INSERT OR REPLACE INTO user_info(uid, name, line1, line2, coins, statistics, platform, nation, "
                     "description, online, version, mode) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, info.uid).Bind(2, info.name).Bind(3, info.line1).Bind(4, info.line2).Bind(5, info.coins);
    insert.Bind(6, info.statistics).Bind(7, info.platform).Bind(8, info.nation).Bind(9, info.description);
    insert.Bind(10, info.online).Bind(11, info.version).Bind(12, info.mode).Step();
}

std::optional<UserInfoRow> FindUserInfo(Connection& db, std::string_view uid) {
    // The left join keeps users without a wallet. With "500" on the card and 320 in the wallet the
    // card reads "320"; without a wallet it reads "500". The cast makes the wallet's number a text
    // like the column it stands in for. A wallet alone, without a user_info row, gives no card.
    Statement select(db,
                     "SELECT u.uid, u.name, u.line1, u.line2, COALESCE(CAST(w.coins AS TEXT), u.coins), u.statistics, "
                     "u.platform, u.nation, u.description, u.online, u.version, u.mode FROM user_info u "
                     "LEFT JOIN wallet w ON w.uid = u.uid WHERE u.uid = ?");
    select.Bind(1, uid);
    if (!select.Step()) return std::nullopt;
    return UserInfoRow{select.Text(0), select.Text(1), select.Text(2),  select.Text(3),
                       select.Text(4), select.Text(5), select.Text(6),  select.Text(7),
                       select.Text(8), select.Text(9), select.Text(10), select.Text(11)};
}

}  // namespace LocalServer
