// HttpRequest: what a routine hands to Http::Send. The game posts form bodies to its scripts with
// three fixed headers and probes the connection with HEAD; the time-outs are there so that a
// window never waits on a server for ever, and the account scripts shorten the total to stay
// inside their own confirmation wait.
#pragma once

#include <chrono>
#include <string>
#include <vector>

enum class HttpMethod { POST, HEAD, GET };

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::POST;
    // https anywhere; plain http only to 127.0.0.1, ::1 or localhost (see http_address.h).
    std::string url;
    std::vector<HttpHeader> headers;
    // Sent as it is, so a form body comes already encoded. Only a POST has one.
    std::string body;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    // PEM file of the certificate authorities to trust instead of the system's; empty for the
    // system's.
    std::string caFile;
};
