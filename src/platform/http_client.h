#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

struct HttpResponse {
    std::string error;  ///< Why no whole answer came; empty when one did, whatever its status.
    long status = 0;
    std::string body;
};

struct HttpLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(5);
    std::size_t largestBody = std::size_t{64} * 1024;
};

/// HTTP and HTTPS requests that never block a frame. Certificates are verified, and each request has a connection of
/// its own.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    enum class Reach { Anywhere, ThisMachine };

    /// A request beyond its reach fails as if the network were down.
    explicit HttpClient(Reach reach = Reach::Anywhere);
    ~HttpClient();

    /// `done` is called once, from a later Poll.
    void Get(const std::string& url, Callback done, HttpLimits limits = {});
    void Poll();

private:
    struct Native;

    Reach reach_;
    std::unique_ptr<Native> native_;  ///< Made by the first request.
};

}  // namespace Platform
