// ServerResponseCode: the outcome of a server transaction that a request hands its callback, with
// the numbers the callbacks have always been given.
#pragma once

enum class ServerResponseCode {
    // The server's "NULL": no outcome yet (NULL itself is the C++ null macro).
    NONE = 0,
    ERROR = 9,
    OK = 108,
};
