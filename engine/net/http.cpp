/*
 * Wraps a started transfer in an awaitable: one already over resumes the routine at once,
 * otherwise the routine waits on a condition that asks the transfer whether it has finished.
 */
#include "engine/net/http.h"

#include "engine/net/http_client.h"
#include "engine/net/http_transfer.h"

#include <utility>

PendingHttpResponse::PendingHttpResponse(HttpClient& client, std::shared_ptr<HttpTransfer> transfer)
    : client(&client), transfer(std::move(transfer)) {}

PendingHttpResponse::~PendingHttpResponse() {
    // A moved-from awaitable holds a null transfer, so moving one does not cancel the request.
    if (transfer && !transfer->Finished()) client->Cancel(*transfer);
}

bool PendingHttpResponse::await_ready() const noexcept { return transfer->Finished(); }

void PendingHttpResponse::await_suspend(Routine::Handle routine) {
    // The condition holds its own share of the transfer.
    routine.promise().wait = {RoutineWait::Kind::UNTIL, 0, routine_waits::CurrentFrame(),
                              [awaited = transfer] { return awaited->Finished(); }};
}

HttpResponse PendingHttpResponse::await_resume() { return transfer->TakeResponse(); }

PendingHttpResponse Http::Send(HttpRequest request) {
    HttpClient& client = HttpClient::Get();
    return PendingHttpResponse(client, client.Start(std::move(request)));
}
