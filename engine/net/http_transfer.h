// HttpTransfer: one request on its way through libcurl, from the easy handle's set-up to the
// response. The HttpClient holds the transfers in flight and the routine awaiting one shares it,
// so either may let go first; the easy handle itself is freed the moment the transfer ends, is
// cancelled or its client goes. Only engine/net sees this header.
#pragma once

#include "engine/net/http_address.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

#include <curl/curl.h>

#include <cstddef>
#include <string>

class HttpTransfer {
public:
    // Big enough for any reply the game expects, a hostile 10 MB one included, which arrives whole
    // and is left for its reader to refuse; anything larger is cut off as TOO_LARGE.
    static constexpr size_t MaxBodyBytes = 16 * 1024 * 1024;
    static constexpr size_t MaxHeaderBytes = 64 * 1024;

    // Over before it began: nothing was sent.
    explicit HttpTransfer(HttpResponse refusal);
    // Ready for the multi handle, or already over when libcurl refused the set-up.
    HttpTransfer(HttpRequest request, const HttpAddress& address);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return easy; }
    bool Finished() const { return finished; }
    // Reads the outcome of a transfer the multi handle has let go; frees the handle.
    void Finish(CURLcode result);
    // Ends it with a failure of the client's own; frees the handle.
    void Fail(HttpFailure failure, std::string error);
    // Ends it with no response anyone will read; frees the handle.
    void Abandon();
    // The response, once; Finished() must hold.
    HttpResponse TakeResponse();

private:
    template <typename Value>
    void Set(CURLoption option, Value value);
    void SetMethod();
    void SetHeaders();
    void FreeHandle();
    // Stops the transfer from one of libcurl's callbacks, as a reply over the caps.
    size_t CutOff();
    static size_t ReceiveBody(char* data, size_t size, size_t count, void* self);
    static size_t ReceiveHeader(char* data, size_t size, size_t count, void* self);

    HttpRequest request;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    CURLcode setUp = CURLE_OK;
    size_t headerBytes = 0;
    bool overCap = false;
    bool finished = false;
    char errorText[CURL_ERROR_SIZE] = {};
};
