// Which addresses the client sends to: https anywhere, plain http only to this machine, and
// nothing that is not an address.
#include "engine/net/http_address.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char* url;
    bool accepted;
    bool loopback;
};

TEST(HttpAddress, PlainHttpGoesOnlyToThisMachine) {
    const AddressCase cases[] = {
        {"https://scores.example.com/php8/kvr/27/getData.php?uid=1", true, false},
        {"https://127.0.0.1:8443/", true, true},
        {"http://127.0.0.1:8080/php8/kvr/27/", true, true},
        {"http://[::1]:8080/", true, true},
        {"http://localhost/", true, true},
        {"HTTP://LocalHost:80/", true, true},
        {"http://example.invalid/", false, false},
        {"http://10.0.0.1/", false, false},
        // Loopback too, but not one of the three names the game's own test server uses.
        {"http://127.0.0.2/", false, false},
        {"http://localhost.example.com/", false, false},
        // The user part before "@" is no host.
        {"http://127.0.0.1@example.com/", false, false},
        {"ftp://127.0.0.1/", false, true},
        {"file:///etc/passwd", false, false},
        {"127.0.0.1/no-scheme", false, false},
        {"not an address", false, false},
    };
    for (const AddressCase& c : cases) {
        const HttpAddress address = CheckHttpAddress(c.url);
        EXPECT_EQ(address.accepted, c.accepted) << c.url;
        EXPECT_EQ(address.loopback, c.loopback) << c.url;
        EXPECT_EQ(address.refusal.empty(), c.accepted) << c.url;
    }
}

TEST(HttpAddress, ARefusalNamesTheHostButNotTheQuery) {
    const HttpAddress address = CheckHttpAddress("http://scores.example.com/getData.php?uid=12345");
    EXPECT_EQ(address.refusal, "PLAIN HTTP GOES ONLY TO THIS MACHINE, NOT TO scores.example.com");
}

}  // namespace
