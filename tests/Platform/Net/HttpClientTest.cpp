/*
 * Sends requests through HttpClient to a scripted local server and checks the response that each
 * way of ending gives. Fetch waits for the answer, while the tests of timeouts keep the pending
 * request and step MainLoop by hand. A failure is an ordinary HttpResponse, with status 0 where no
 * HTTP answer was accepted.
 */
#include "Platform/Net/HttpClient.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "support/ScriptedWeb.h"

using namespace engine;

namespace {

class HttpClientTest : public EngineTest {
protected:
    static HttpResponse Fetch(HttpRequest request) { return AwaitHttp(HttpClient::Send(std::move(request))); }

    // The test framework builds a new fixture for each test, so routes and recorded requests start
    // out empty.
    ScriptedWeb web;
};

// Makes an HTTPS server whose certificate is its own issuer. The name matches the host and the
// dates run from an hour ago to an hour ahead, which leaves the missing trust as the reason to
// refuse it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // This name belongs to the certificate and must not be freed. Filling it in changes the
    // subject in place, and the same name is then set as the issuer.
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, dates and public key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST_F(HttpClientTest, PostsBytesAndFollowsRedirects) {
    // The length is given because the constructor would otherwise stop at the zero byte.
    const std::string bytes("a\0b", 3);
    web.On("echo", {bytes});
    web.On("moved", {.status = 302, .location = web.Url("echo")});

    const HttpResponse posted = Fetch({web.Url("echo"), bytes, {{"Content-Type", "x/y"}}});
    EXPECT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body, bytes);
    EXPECT_EQ(web.Requests().at(0).body, bytes);
    EXPECT_EQ(web.Requests().at(0).get_header_value("Content-Type"), "x/y");

    EXPECT_EQ(Fetch({web.Url("moved")}).body, bytes);
    EXPECT_EQ(web.Requests().back().method, "GET");
}

TEST_F(HttpClientTest, FailuresAreAnswers) {
    web.On("local", {.status = 302, .location = "file:///etc/passwd"});
    web.On("loop", {.status = 302, .location = web.Url("loop")});
    web.On("large", {std::string(2000, 'x')});
    // Only the missing page has a status of its own. The others end with 0: a redirect to a file,
    // a redirect to itself, 2000 bytes against a limit of 1000, a scheme other than HTTP, an
    // address without a host, and a port that doesn't answer.
    const std::pair<std::string, int> cases[] = {
        {web.Url("missing"), 404}, {web.Url("local"), 0}, {web.Url("loop"), 0},       {web.Url("large"), 0},
        {"file:///etc/passwd", 0}, {"auth/mobile", 0},    {"http://127.0.0.1:1/", 0},
    };
    for (const auto& [url, status] : cases) {
        const HttpResponse response = Fetch({.url = url, .sizeLimit = 1000});
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.status, status) << url;
        // A body over the limit is dropped whole, not cut to its first 1000 bytes.
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpClientTest, RefusesAnUntrustedCertificate) {
    const ScriptedWeb secure(SelfSignedServer());
    EXPECT_THAT(Fetch({secure.Url("", "https")}).error, testing::HasSubstr("certificate"));
    // The refusal comes during the TLS handshake, before any request is sent.
    EXPECT_TRUE(secure.Requests().empty());
}

TEST_F(HttpClientTest, AStalledRequestTimesOutOnTheSteppedClock) {
    web.On("stall", {.stall = true});
    const auto request = HttpClient::Send({.url = web.Url("stall"), .timeout = 600});
    // The timeout follows the stepped clock: 599 of 600 seconds leave the request pending, and two
    // more end it without any real waiting.
    MainLoop::Step(599);
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(HttpClient::InFlight(), 1);

    MainLoop::Step(2);
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result().error, "Request timeout");
    EXPECT_EQ(HttpClient::InFlight(), 0);
}

TEST_F(HttpClientTest, ARequestInFlightAsksForNoFramesButForItsTimeout) {
    web.On("stall", {.stall = true});
    const auto request = HttpClient::Send({.url = web.Url("stall"), .timeout = 5});
    // After the first frame 5 - 1/60 seconds remain. The request must report that time as due
    // instead of asking for frame after frame.
    for (int frame = 0; frame < 3; ++frame) {
        MainLoop::Step(1.0 / 60);
        EXPECT_FALSE(MainLoop::FrameRequested()) << "the rest wakes for the transfer's sockets";
        EXPECT_NEAR(MainLoop::SecondsUntilDue(), 5 - (frame + 1) / 60.0, 1e-6) << "its timeout comes due on time";
    }
    EXPECT_FALSE(request.IsDone());
}

TEST_F(HttpClientTest, ShutdownDropsRequestsInFlight) {
    web.On("stall", {.stall = true});
    // Nobody holds this request any more, so shutdown itself has to end it.
    HttpClient::Send({web.Url("stall")}).Forget();
    MainLoop::Shutdown();
    EXPECT_EQ(HttpClient::InFlight(), 0);
}

} // namespace
