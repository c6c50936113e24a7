// HttpClient: the engine's HTTP transport, one libcurl multi handle that the engine polls once per
// frame on the main thread, in the modules' BeginFrame: a routine whose request ended in that poll
// resumes later in the same frame. It has no thread of its own (libcurl looks host names up on
// short-lived threads of its own). Game code sends through Http::Send (engine/net/http.h); tests
// and benchmarks poll it directly.
#pragma once

#include "engine/core/engine.h"
#include "engine/net/http_request.h"

#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

class HttpTransfer;

class HttpClient : public EngineModule {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The running engine's client, added on first use.
    static HttpClient& Get();
    // Never adds it.
    static HttpClient* Find();

    // Checks the address (a refused one is logged and over at once, with nothing sent) and hands
    // the request to libcurl, which moves it on in the polls of the following frames.
    std::shared_ptr<HttpTransfer> Start(HttpRequest request);
    // Takes a transfer out before its end and frees its handle: its connection closes, and no
    // reply can land any more.
    void Cancel(HttpTransfer& transfer);
    // Moves every transfer in flight on without waiting and finishes those that ended. With none
    // in flight it calls nothing at all.
    void Poll();
    size_t InFlight() const { return transfers.size(); }

    void BeginFrame() override { Poll(); }

private:
    void Forget(const HttpTransfer& transfer);
    void FailAll(const char* error);

    // The client and its transfers belong to the main thread, which alone polls them.
    std::thread::id ownerThread;
    void* multi = nullptr;  // CURLM
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
};
