/*
 * Owns the libcurl multi handle and the list of transfers in flight. Start checks the address,
 * builds a transfer and adds it to both; Poll moves them all on, finishes the ended ones and drops
 * them. Cancel, a failed poll and the destructor end transfers early. On each of these paths the
 * easy handle leaves the multi handle before the transfer frees it, an order libcurl requires.
 */
#include "engine/net/http_client.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/net/http_address.h"
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

HttpClient::HttpClient() : ownerThread(std::this_thread::get_id()) {
    // Static, so libcurl's global set-up runs once per process however many clients are made, and
    // later clients reuse its result.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // On failure multi stays null; curl_multi_add_handle then reports a bad handle, so Start
    // returns a failed transfer and the list stays empty.
    if (initialised == CURLE_OK) multi = curl_multi_init();
    if (!multi) Log::Error("HTTP CLIENT HAS NO LIBCURL: EVERY REQUEST FAILS");
}

HttpClient::~HttpClient() {
    // The routines still waiting go with the world after the modules; they find their transfers
    // over and touch no client.
    for (const auto& transfer : transfers) {
        curl_multi_remove_handle(Multi(multi), transfer->Handle());
        transfer->Abandon();
    }
    transfers.clear();
    curl_multi_cleanup(Multi(multi));
}

HttpClient& HttpClient::Get() {
    if (HttpClient* client = Find()) return *client;
    return *Engine::Current().AddModule<HttpClient>();
}

HttpClient* HttpClient::Find() { return Engine::Exists() ? Engine::Current().GetModule<HttpClient>() : nullptr; }

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request) {
    SKIJUMP_ASSERT(std::this_thread::get_id() == ownerThread);
    SKIJUMP_ASSERT(!request.url.empty());
    SKIJUMP_ASSERT(request.body.empty() || request.method == HttpMethod::POST);
    SKIJUMP_ASSERT(request.connectTimeout.count() > 0 && request.totalTimeout.count() > 0);
    const HttpAddress address = CheckHttpAddress(request.url);
    if (!address.accepted) {
        Log::Error("HTTP REQUEST REFUSED: " + address.refusal);
        return std::make_shared<HttpTransfer>(HttpResponse{HttpFailure::REFUSED_SCHEME, 0, {}, address.refusal});
    }
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), address);
    // The set-up failed, so there is no easy handle to add; the caller gets the failure without
    // waiting.
    if (transfer->Finished()) return transfer;
    if (const CURLMcode added = curl_multi_add_handle(Multi(multi), transfer->Handle()); added != CURLM_OK) {
        // Fail frees the easy handle, which never joined the multi handle, and the transfer stays
        // out of the list.
        transfer->Fail(HttpFailure::CONNECTION, curl_multi_strerror(added));
        return transfer;
    }
    transfers.push_back(transfer);
    return transfer;
}

void HttpClient::Cancel(HttpTransfer& transfer) {
    SKIJUMP_ASSERT(std::this_thread::get_id() == ownerThread);
    curl_multi_remove_handle(Multi(multi), transfer.Handle());
    transfer.Abandon();
    // This drops only the client's share; the awaitable that cancels still holds its own, so the
    // reference stays valid throughout.
    Forget(transfer);
}

void HttpClient::Poll() {
    SKIJUMP_ASSERT(std::this_thread::get_id() == ownerThread);
    if (transfers.empty()) return;
    int running = 0;
    if (const CURLMcode moved = curl_multi_perform(Multi(multi), &running); moved != CURLM_OK) {
        FailAll(curl_multi_strerror(moved));
        return;
    }
    int left = 0;
    // One poll may end several transfers, and each call hands out one message, so this reads until
    // none is left.
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        // The pointer is the one the transfer's constructor stored with CURLOPT_PRIVATE.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The message lives in the multi handle only until the handle is taken out.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(Multi(multi), transfer->Handle());
        transfer->Finish(result);
        // Must come last: the list may hold the final share, and then this destroys the transfer.
        Forget(*transfer);
    }
}

void HttpClient::Forget(const HttpTransfer& transfer) {
    std::erase_if(transfers, [&](const auto& held) { return held.get() == &transfer; });
}

// A multi handle that can no longer move transfers on would keep their routines waiting for ever.
void HttpClient::FailAll(const char* error) {
    Log::Error(std::string("HTTP CLIENT FAILED: ") + error);
    for (const auto& transfer : transfers) {
        curl_multi_remove_handle(Multi(multi), transfer->Handle());
        transfer->Fail(HttpFailure::CONNECTION, error);
    }
    transfers.clear();
}
