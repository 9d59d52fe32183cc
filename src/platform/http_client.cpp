/*
 * Runs downloads side by side on the caller's thread through one libcurl multi handle. Get only
 * queues a Request; Poll moves the transfers along and hands each finished response to its
 * callback. A transfer holds a raw pointer to its Request, so the Requests sit in a list, where
 * they keep their address while others come and go.
 */
#include "platform/http_client.h"

#include <algorithm>
#include <list>

#include <curl/curl.h>

#include "platform/owned.h"

namespace Platform {

namespace {

constexpr long kMostRedirects = 3;

struct Request {
    Owned<CURL, curl_easy_cleanup> transfer{curl_easy_init()};
    HttpClient::Callback done;
    std::size_t largestBody = 0;
    HttpResponse response;
};

// Taking fewer bytes than offered makes libcurl abort the transfer. With the default limit of
// 65536 and 60000 bytes held, a piece of 5536 still fits and one of 5537 ends the download.
std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* target) {
    Request& request = *static_cast<Request*>(target);
    if (request.response.body.size() + count > request.largestBody) {
        request.response.error = "The answer is too large";
        return 0;
    }
    request.response.body.append(bytes, count);
    return count;
}

// Compares the parsed host, so a name that merely begins with "localhost" does not match. An
// address that cannot be parsed leaves the host null and counts as elsewhere.
bool IsOnThisMachine(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* host = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    const Owned<char, curl_free> owner(host);
    const std::string_view name = host ? host : "";
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

/// The bundle of trusted certificates is parsed whole for every connection, which takes longer than a frame. Where the
/// system also has them in a folder, only the one that is needed gets read.
void PreferCertificateFolder(CURL* transfer) {
    char* folder = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_CAPATH, &folder);
    if (folder) curl_easy_setopt(transfer, CURLOPT_CAINFO, nullptr);
}

}  // namespace

struct HttpClient::Native {
    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    // Detaches the transfers while both sides exist, since the list is destroyed before the multi
    // handle. Callbacks still waiting are never called.
    ~Native() {
        for (const Request& request : requests) curl_multi_remove_handle(multi.get(), request.transfer.get());
    }

    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Request> requests;
};

HttpClient::HttpClient(Reach reach) : reach_(reach) {}

HttpClient::~HttpClient() = default;

void HttpClient::Get(const std::string& url, Callback done, HttpLimits limits) {
    if (!native_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        native_ = std::make_unique<Native>();
    }
    Request& request = native_->requests.emplace_back();
    request.done = std::move(done);
    request.largestBody = limits.largestBody;

    CURL* transfer = request.transfer.get();
    if (reach_ == Reach::Anywhere || IsOnThisMachine(url)) {
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    } else {
        // A transfer without an address ends at the next poll.
        request.response.error = "The address is out of reach";
    }
    PreferCertificateFolder(transfer);
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request may start on plain http, but a redirect is followed only to https.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Or a time-out would wait for a hanging name lookup, and block the frame.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request);
    curl_multi_add_handle(native_->multi.get(), transfer);
}

void HttpClient::Poll() {
    if (!native_ || native_->requests.empty()) return;
    CURLM* multi = native_->multi.get();
    int left = 0;
    curl_multi_perform(multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        // Copied now, because the message does not outlive the removal of its handle below.
        const CURLcode result = message->data.result;
        const auto place = std::ranges::find_if(
            native_->requests, [&](const Request& each) { return each.transfer.get() == message->easy_handle; });
        // Taken off the list before the callback runs, so that the callback can call Get again.
        // The transfer has ended, so nothing writes through its old pointer any more.
        Request request = std::move(*place);
        native_->requests.erase(place);
        curl_multi_remove_handle(multi, request.transfer.get());

        curl_easy_getinfo(request.transfer.get(), CURLINFO_RESPONSE_CODE, &request.response.status);
        // Keeps a reason noted earlier, such as a body over the limit. A 404 is still CURLE_OK and
        // leaves the error empty.
        if (result != CURLE_OK && request.response.error.empty()) request.response.error = curl_easy_strerror(result);
        request.done(request.response);
    }
}

}  // namespace Platform
