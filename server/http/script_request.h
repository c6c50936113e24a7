// ScriptRequest: a script's parameters as the server reads them, from the query string only,
// decoded as form data ("+" a space, "%XX" a byte) before anything compares or signs them. A form
// body never adds parameters, whatever its Content-Type says, so a client's "myField=myData" or a
// stray "uid=" in a body cannot stand in for the query. The scripts that take a payload (a hill
// file) read that one field of the form body by name, apart from the parameters.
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
    explicit ScriptRequest(std::string_view target, std::string body = {});

    // The first value of `name`; empty when the query has none.
    std::string Param(std::string_view name) const;
    // The decoded parameters joined again as "name=value&...", as the request log keeps them.
    std::string DecodedQuery() const;
    // The decoded value of the form body's field `name`; empty when the body has none.
    std::string PayloadField(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> params_;
    std::string body_;
};

// "+" becomes a space and "%XX" the byte of its two hex digits; a "%" without two after it stays.
std::string DecodeFormText(std::string_view text);

}  // namespace LocalServer
