// The custom trophy code request of the coin shop: the query of "gen.php", signed with the shared
// secret over the user id, the coins paid, single or multi and the "up to" number, and the reading
// of its answer. The server answers "RES:" with 1 and the code once it has used the player's
// payment for it, or with 0 and its reason when it refused; only the first counts as granted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TrophyCodeOrder {
    std::string uid;
    std::string did;
    int buildIndex = 0;
    int paid = 0;
    bool multi = false;
    int upto = 0;
    // A strict server's transaction id of the coins payment that buys the code; "" otherwise.
    std::string payment;
};

// What follows the "?" of the script's address.
std::string TrophyCodeQuery(const TrophyCodeOrder& order);

struct TrophyCodeAnswer {
    bool granted = false;
    // The server's code when granted, its reason when refused; empty when the reply had no "RES:".
    std::string detail;
};

// The reply's first "RES:" record (records split on LF, HTML line breaks and CR taken as line ends);
// a reply without one is no grant.
TrophyCodeAnswer ReadTrophyCodeReply(std::string_view reply);
