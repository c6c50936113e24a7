// CheckHttpAddress: the rule of which addresses the HTTP client sends to. https goes anywhere;
// plain http carries everything in clear, the request-signing key included, so it goes only to
// this machine (127.0.0.1, ::1, localhost); nothing else goes at all. The client checks every
// request here before it opens any connection.
#pragma once

#include <string>

struct HttpAddress {
    bool accepted = false;
    bool https = false;
    // The host is this machine, which a proxy never stands in for.
    bool loopback = false;
    // Why not, for the log: names the scheme and host, never the query (it carries ids).
    std::string refusal;
};

HttpAddress CheckHttpAddress(const std::string& url);
