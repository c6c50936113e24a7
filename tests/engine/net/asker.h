// Asker: a component whose routine sends one request and keeps what came back, as a game window
// does; the network module's tests give it up in every way a window can.
#pragma once

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/net/http.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>

class Asker : public Component {
public:
    std::optional<HttpResponse> response;
    int64_t resumedInFrame = 0;
    // Every Asker's routine that went on past its request, in this run.
    static inline int resumptions = 0;

    Routine Ask(HttpRequest request) {
        response = co_await Http::Send(std::move(request));
        resumedInFrame = Time::FrameCount();
        ++resumptions;
    }
};

// Names a failure in a test's message.
inline void PrintTo(HttpFailure failure, std::ostream* out) {
    constexpr const char* Names[] = {"NONE", "REFUSED_SCHEME", "CONNECTION", "TIME_OUT", "CERTIFICATE", "TOO_LARGE"};
    *out << Names[static_cast<int>(failure)];
}

inline HttpRequest MakeRequest(HttpMethod method, std::string url) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    return request;
}
