/*
 * Maps a tile to a JSON object keyed by its field names and back, so what to_json writes,
 * from_json reads into an equal tile.
 */
#include "foundation/games/gmsd.h"

void to_json(Json& json, const GMSD& tile) {
    json = Json{{"tid", tile.tid},
                {"icon_id", tile.icon_id},
                {"title", tile.title},
                {"info1", tile.info1},
                {"info2", tile.info2},
                {"infoHint", tile.infoHint},
                {"infoHintOffset", tile.infoHintOffset},
                {"hideIcon", tile.hideIcon},
                {"hideIconInfo", tile.hideIconInfo},
                {"cpCount", tile.cpCount},
                {"apCount", tile.apCount},
                {"iconName", tile.iconName}};
}

void from_json(const Json& json, GMSD& tile) {
    // Clears what the target held before. If a later read throws, members already read keep their
    // new values and the rest stay at their defaults.
    tile = GMSD{};
    // Each key must be present: at throws on a missing one, so a member's default never fills a
    // gap.
    json.at("tid").get_to(tile.tid);
    json.at("icon_id").get_to(tile.icon_id);
    json.at("title").get_to(tile.title);
    json.at("info1").get_to(tile.info1);
    json.at("info2").get_to(tile.info2);
    json.at("infoHint").get_to(tile.infoHint);
    json.at("infoHintOffset").get_to(tile.infoHintOffset);
    json.at("hideIcon").get_to(tile.hideIcon);
    json.at("hideIconInfo").get_to(tile.hideIconInfo);
    json.at("cpCount").get_to(tile.cpCount);
    json.at("apCount").get_to(tile.apCount);
    json.at("iconName").get_to(tile.iconName);
}
