/*
 * Runs the HTTP client against real servers on this machine and checks what its callbacks receive.
 * Get only starts a request; the answer arrives through a callback during Poll, so the tests poll
 * until it is there. Failures come back as text in the response's error, which tells a time-out,
 * an oversized body and a refused certificate apart.
 */
#include "platform/http_client.h"

#include <future>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/headless_host.h"
#include "tests/support/scratch_folder.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

/// Runs a server on a free port of this machine while it lives.
class Serving {
public:
    // Members are initialised in the order they are declared, so the port is bound before the
    // thread listens on it. The wait makes sure that a later stop finds a running server.
    explicit Serving(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")), thread_([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping ends the listening, after which thread_ joins as it is destroyed; without it the
    // join would wait for good. The server has to outlive this object.
    ~Serving() { server_.stop(); }

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

HttpResponse Fetch(HttpClient& client, const std::string& url, HttpLimits limits = {.timeout = 60s}) {
    std::optional<HttpResponse> answer;
    client.Get(url, [&](const HttpResponse& response) { answer = response; }, limits);
    EXPECT_FALSE(answer) << "Answered before a poll";
    for (; !answer; std::this_thread::sleep_for(1ms)) client.Poll();
    return *answer;
}

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.Get("/time", [](const Request&, Response& response) { response.set_content("noon", "text/plain"); });
    }

    httplib::Server server;
    HttpClient client;
};

TEST_F(HttpClientTest, DeliversStatusAndBodyAndACallbackMayAskAgain) {
    const Serving serving(server);
    std::vector<HttpResponse> answers;
    client.Get(serving.Url("/missing"), [&](const HttpResponse& first) {
        // The second request starts before the first answer is stored, so the order in answers
        // also shows that Get does not answer on the spot. The response first must stay valid
        // meanwhile.
        client.Get(serving.Url("/time"), [&](const HttpResponse& second) { answers.push_back(second); });
        answers.push_back(first);
    });
    for (; answers.size() < 2; std::this_thread::sleep_for(1ms)) client.Poll();
    EXPECT_EQ(answers[0].status, 404);
    EXPECT_EQ(answers[1].status, 200);
    EXPECT_EQ(answers[1].body, "noon");
    EXPECT_EQ(answers[1].error, "");
}

TEST_F(HttpClientTest, RefusedMalformedAndLocalFileAddressesFail) {
    // This Serving is gone at the end of the statement, which leaves an address where nothing
    // listens.
    const std::string closed = Serving(server).Url("/time");
    for (const std::string& url : {closed, std::string(), std::string("file:///etc/passwd")}) {
        const HttpResponse response = Fetch(client, url);
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpClientTest, HangingServerHoldsUpNothingAndTimesOut) {
    std::promise<void> release;
    server.Get("/hang", [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
    const Serving serving(server);
    client.Get(serving.Url("/hang"), [](const HttpResponse&) { ADD_FAILURE() << "Answered"; }, {.timeout = 600s});

    EXPECT_EQ(Fetch(client, serving.Url("/time")).body, "noon");
    EXPECT_THAT(Fetch(client, serving.Url("/hang"), {.timeout = 50ms}).error, HasSubstr("Timeout"));
    // Serving waits for its running handlers when it is destroyed, so they must be released before
    // that.
    release.set_value();
}

TEST_F(HttpClientTest, EndlessAnswerIsCutOff) {
    server.Get("/endless", [](const Request&, Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(4096, 'x');
            // The provider never calls done, so the body has no end. Once the client hangs up,
            // write fails, which lets the handler finish and the server stop.
            return sink.write(chunk.data(), chunk.size());
        });
    });
    const Serving serving(server);
    EXPECT_THAT(Fetch(client, serving.Url("/endless")).error, HasSubstr("too large"));
}

TEST_F(HttpClientTest, SelfSignedCertificateIsRefused) {
    const ScratchFolder scratch;
    const std::string key = scratch.path / "key.pem";
    const std::string certificate = scratch.path / "certificate.pem";
    const std::string command =
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{}' -out '{}' 2> /dev/null",
                    key, certificate);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    ASSERT_TRUE(secure.is_valid());
    const Serving serving(secure);
    // The handshake fails before a path is asked for, so this server needs no handler for it.
    EXPECT_THAT(Fetch(client, serving.Url("/time", "https")).error, HasSubstr("peer certificate"));
}

TEST_F(HttpClientTest, HeadlessHostReachesThisMachineOnly) {
    const Serving serving(server);
    HeadlessHost headless;
    EXPECT_EQ(Fetch(headless.http, serving.Url("/time")).body, "noon");
    // Before the @ stands only a user name; the host is what follows it, and that is not the
    // address the server above listens on.
    EXPECT_THAT(Fetch(headless.http, "http://127.0.0.1@127.0.0.2:1/").error, HasSubstr("out of reach"));
}

}  // namespace
}  // namespace Platform
