/*
 * Carries one request through libcurl: the constructor sets up the easy handle, the two callbacks
 * collect the body and count the header bytes, and Finish or Fail turns the result into the
 * response. Every ending frees the handle and sets finished, which the waiting routine looks at.
 * libcurl holds pointers into this object (the body, the error buffer, the object itself), so it
 * must stay at one address while the handle lives.
 */
#include "engine/net/http_transfer.h"

#include "engine/core/assert.h"

#include <utility>

namespace {

HttpFailure FailureOf(CURLcode result) {
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TIME_OUT;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS: return HttpFailure::CERTIFICATE;
    case CURLE_FILESIZE_EXCEEDED: return HttpFailure::TOO_LARGE;
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::REFUSED_SCHEME;
    // Everything else counts as no connection, such as a failed name look-up or a refused connect.
    default: return HttpFailure::CONNECTION;
    }
}

}  // namespace

HttpTransfer::HttpTransfer(HttpResponse refusal) : response(std::move(refusal)), finished(true) {}

HttpTransfer::HttpTransfer(HttpRequest sent, const HttpAddress& address) : request(std::move(sent)) {
    easy = curl_easy_init();
    if (!easy) {
        Fail(HttpFailure::CONNECTION, "LIBCURL MADE NO HANDLE");
        return;
    }
    // Only the scheme that was checked is ever spoken and no redirect is followed, so neither a
    // certificate error nor a "moved" reply can turn an https request into a plain one.
    const char* scheme = address.https ? "https" : "http";
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, scheme);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, scheme);
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    // "*" turns proxies off for every host, including one named by the environment.
    if (address.loopback) Set(CURLOPT_NOPROXY, "*");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) {
        Set(CURLOPT_CAINFO, request.caFile.c_str());
        // Clears any certificate directory libcurl would otherwise trust beside caFile.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    // Keeps libcurl from using signals, which are unsafe in a process with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // This stops a reply whose announced length is too large; ReceiveBody counts the bytes for one
    // that announces none.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxBodyBytes));
    Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_ERRORBUFFER, errorText);
    Set(CURLOPT_PRIVATE, this);
    SetMethod();
    SetHeaders();
    if (setUp != CURLE_OK) Fail(HttpFailure::CONNECTION, curl_easy_strerror(setUp));
}

HttpTransfer::~HttpTransfer() { FreeHandle(); }

template <typename Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    // The first error sticks and later options are skipped, so the constructor needs to check
    // setUp only once.
    if (setUp == CURLE_OK) setUp = curl_easy_setopt(easy, option, value);
}

void HttpTransfer::SetMethod() {
    switch (request.method) {
    case HttpMethod::POST:
        Set(CURLOPT_POST, 1L);
        // The explicit size lets a body with zero bytes inside go whole, and makes an empty body a
        // POST of length 0.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer and copies nothing, so request.body must not change before
        // the handle is freed.
        Set(CURLOPT_POSTFIELDS, request.body.c_str());
        break;
    case HttpMethod::HEAD: Set(CURLOPT_NOBODY, 1L); break;
    case HttpMethod::GET: Set(CURLOPT_HTTPGET, 1L); break;
    }
}

void HttpTransfer::SetHeaders() {
    std::vector<std::string> lines;
    for (const HttpHeader& header : request.headers) lines.push_back(header.name + ": " + header.value);
    // A body goes at once, without first waiting for a "100 Continue" that not every server sends.
    if (request.method == HttpMethod::POST) lines.push_back("Expect:");
    for (const std::string& line : lines) {
        // The append copies the line. On failure it returns null and leaves the old list as it
        // was, so headerList still points to what FreeHandle must free.
        curl_slist* longer = curl_slist_append(headerList, line.c_str());
        if (!longer) {
            setUp = CURLE_OUT_OF_MEMORY;
            return;
        }
        headerList = longer;
    }
    Set(CURLOPT_HTTPHEADER, headerList);
}

void HttpTransfer::Finish(CURLcode result) {
    // Any complete reply counts as success here: a 404 leaves failure at NONE and sets status to
    // 404.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    } else if (overCap) {
        // Asked before FailureOf, because a callback that cuts off shows up as a write error,
        // which would read as CONNECTION.
        Fail(HttpFailure::TOO_LARGE, "THE REPLY WENT OVER THE SIZE THE CLIENT TAKES");
    } else {
        // errorText is empty when libcurl had no details, and the general text for the code stands
        // in.
        Fail(FailureOf(result), errorText[0] ? errorText : curl_easy_strerror(result));
    }
    FreeHandle();
    finished = true;
}

void HttpTransfer::Fail(HttpFailure failure, std::string error) {
    response.failure = failure;
    response.status = 0;
    response.error = std::move(error);
    // Swapping with a temporary gives the memory of a partial body back, where clear() could keep
    // up to 16 MB reserved.
    std::string().swap(response.body);
    FreeHandle();
    finished = true;
}

void HttpTransfer::Abandon() {
    FreeHandle();
    finished = true;
}

HttpResponse HttpTransfer::TakeResponse() {
    SKIJUMP_ASSERT(finished);
    return std::move(response);
}

void HttpTransfer::FreeHandle() {
    // The handle goes before the header list it points to. Both pointers are then nulled, so a
    // second call, as after Fail within Finish, does nothing.
    if (easy) curl_easy_cleanup(easy);
    easy = nullptr;
    curl_slist_free_all(headerList);
    headerList = nullptr;
}

size_t HttpTransfer::CutOff() {
    overCap = true;
    // Taking fewer bytes than were offered makes libcurl abort the transfer.
    return 0;
}

size_t HttpTransfer::ReceiveBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    // A body of exactly 16,777,216 bytes passes; one byte more is cut off before it is stored.
    if (transfer.response.body.size() + bytes > MaxBodyBytes) return transfer.CutOff();
    // Nothing may throw through libcurl's C frames: a reply there is no memory for is cut off too.
    try {
        transfer.response.body.append(data, bytes);
    } catch (...) {
        return transfer.CutOff();
    }
    return bytes;
}

size_t HttpTransfer::ReceiveHeader(char*, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    transfer.headerBytes += bytes;
    // The count runs over all header lines together: 65,500 bytes and then 36 pass, 37 do not.
    return transfer.headerBytes > MaxHeaderBytes ? transfer.CutOff() : bytes;
}
