// Http::Send: how a routine talks to a server.
//     HttpResponse response = co_await Http::Send(request);
// resumes the routine in the frame whose poll saw the reply end (the next frame at the earliest),
// or at once when the address is refused. Stopping the routine, or destroying its component or
// object, cancels the request: its connection closes and a late reply lands nowhere.
#pragma once

#include "engine/core/routine.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

#include <memory>

class HttpClient;
class HttpTransfer;

// A request in flight as its routine awaits it. Dropped unawaited, it cancels the request too.
class PendingHttpResponse {
public:
    PendingHttpResponse(HttpClient& client, std::shared_ptr<HttpTransfer> transfer);
    ~PendingHttpResponse();
    PendingHttpResponse(PendingHttpResponse&& other) noexcept = default;
    PendingHttpResponse& operator=(PendingHttpResponse&&) = delete;
    PendingHttpResponse(const PendingHttpResponse&) = delete;
    PendingHttpResponse& operator=(const PendingHttpResponse&) = delete;

    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle routine);
    HttpResponse await_resume();

private:
    // Reached only while the transfer is in flight: a client ends every transfer before it goes.
    HttpClient* client;
    std::shared_ptr<HttpTransfer> transfer;
};

namespace Http {
PendingHttpResponse Send(HttpRequest request);
}
