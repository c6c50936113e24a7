/*
 * Parses an address with libcurl and decides from its scheme and host alone whether a request may
 * go out. An address that does not parse and one that breaks the rule both come back with accepted
 * false and a refusal text.
 */
#include "engine/net/http_address.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string_view>

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// libcurl's own reading of the address, so that the host checked is the host it connects to.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A part that is missing gives an empty string, which matches neither scheme nor any loopback
    // host, so the check ends in a refusal.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string result = text;
    curl_free(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool IsLoopback(std::string_view host) {
    // Whole-string matches on the lower-cased host; libcurl keeps the brackets around an IPv6
    // host, hence "[::1]".
    constexpr std::array<std::string_view, 3> LoopbackHosts = {"127.0.0.1", "[::1]", "localhost"};
    return std::find(LoopbackHosts.begin(), LoopbackHosts.end(), host) != LoopbackHosts.end();
}

}  // namespace

HttpAddress CheckHttpAddress(const std::string& url) {
    HttpAddress address;
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        address.refusal = "THE ADDRESS DOES NOT READ AS ONE";
        return address;
    }
    const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
    const std::string host = Part(parsed.get(), CURLUPART_HOST);
    address.https = scheme == "https";
    address.loopback = IsLoopback(host);
    // Plain http to LOCALHOST passes, since Part lower-cases it; ftp to localhost does not.
    address.accepted = address.https || (scheme == "http" && address.loopback);
    if (address.accepted) return address;
    address.refusal = scheme == "http" ? "PLAIN HTTP GOES ONLY TO THIS MACHINE, NOT TO " + host
                                       : "THE SCHEME " + scheme + " IS NOT HTTPS (HOST " + host + ")";
    return address;
}
