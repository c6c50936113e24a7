/*
 * Writes banners and lists them by position. The position is the key, so moving a banner means
 * writing it at the new place; the row at the old one stays until something replaces it.
 */
#include "server/tables/banner_rows.h"

#include "server/db/database.h"

namespace LocalServer {

void PutBanner(Connection& db, const Banner& banner) {
    // The whole row is replaced, so a member left at its initializer overwrites the earlier value
    // with that default.
    Statement(db,
              "INSERT OR REPLACE INTO banners(pos, enabled, message, message_pl, showtime, priority, build_min, "
              "build_max, banned_platforms) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, banner.pos)
        .Bind(2, banner.enabled)
        .Bind(3, banner.message)
        .Bind(4, banner.messagePl)
        .Bind(5, banner.showtime)
        .Bind(6, banner.priority)
        .Bind(7, banner.buildMin)
        .Bind(8, banner.buildMax)
        .Bind(9, banner.bannedPlatforms)
        .Step();
}

std::vector<Banner> Banners(Connection& db) {
    Statement select(db,
                     "SELECT pos, enabled, message, message_pl, showtime, priority, build_min, build_max, "
                     "banned_platforms FROM banners ORDER BY pos");
    std::vector<Banner> banners;
    while (select.Step()) {
        const auto number = [&](int column) { return static_cast<int>(select.Int(column)); };
        // The values fill Banner by position, so the SELECT's columns must keep the order of its
        // members. The enabled and priority fields are read as text.
        banners.push_back({number(0), select.Text(1), select.Text(2), select.Text(3), number(4), select.Text(5),
                           number(6), number(7), select.Text(8)});
    }
    return banners;
}

}  // namespace LocalServer
