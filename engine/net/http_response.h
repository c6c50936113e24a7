// HttpResponse: what the routine that awaited Http::Send gets back. Either a reply came (failure
// NONE, with whatever status it had, 404 and 500 included, and its body) or none did, and
// `failure` says why in terms the game acts on, with the transport's own words for the log.
#pragma once

#include <string>

enum class HttpFailure {
    NONE,
    REFUSED_SCHEME,  // neither https nor plain http to this machine, or no address at all; nothing was sent
    CONNECTION,      // no connection, or it broke before the whole reply came
    TIME_OUT,        // the connect or the total time-out ran out
    CERTIFICATE,     // the server's certificate did not verify against the trusted authorities
    TOO_LARGE,       // the reply's body or headers went over the client's caps
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::NONE;
    int status = 0;
    std::string body;
    // Empty when a reply came.
    std::string error;
};
