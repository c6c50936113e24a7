// ScriptRequest: a script's parameters as the server reads them, from the query string only,
// decoded as form data ("+" a space, "%XX" a byte) before anything compares or signs them. A form
// body never adds parameters, whatever its Content-Type says, so a client's "myField=myData" or a
// stray "uid=" in a body cannot stand in for the query. The body's fields are read apart, and only
// by the scripts that take a payload (a list of records, the hill picks), each by its own name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LocalServer {

class ScriptRequest {
public:
    // `target` is the request's address from its path on: "/php8/kvr/27/messages.php",
    // "/php8/kvr/27/prefs/prefs_checker.php?name=A+B&score=1".
    explicit ScriptRequest(std::string_view target, std::string_view body = {});

    // The first value of `name`; empty when the query has none.
    std::string Param(std::string_view name) const;
    // The decoded value of the body's form field `name`; empty when the body has none.
    std::string PayloadField(std::string_view name) const;
    // The decoded parameters joined again as "name=value&...", as the request log keeps them.
    std::string DecodedQuery() const;

private:
    std::vector<std::pair<std::string, std::string>> params_;
    std::vector<std::pair<std::string, std::string>> payload_;
};

// "+" becomes a space and "%XX" the byte of its two hex digits; a "%" without two after it stays.
std::string DecodeFormText(std::string_view text);

}  // namespace LocalServer
