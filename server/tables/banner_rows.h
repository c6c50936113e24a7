// The rows behind messages.php: the banner messages in the order of their position, each with the
// eight fields of a banner line. The control API writes them; the script reads them.
#pragma once

#include <string>
#include <vector>

namespace LocalServer {

class Connection;

// Every member has an initializer, so that a test names only the fields it sets.
struct Banner {
    int pos = 0;
    std::string enabled = "1";
    std::string message{};
    std::string messagePl{};
    int showtime = 0;
    std::string priority = "0";
    int buildMin = 0;
    int buildMax = 0;
    std::string bannedPlatforms{};
};

// Sets the banner at its position, replacing the one there.
void PutBanner(Connection& db, const Banner& banner);
// By position.
std::vector<Banner> Banners(Connection& db);

}  // namespace LocalServer
