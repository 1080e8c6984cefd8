/*
 * Runs HttpTransfer against local servers to pin down what it refuses, from unknown certificates
 * and foreign schemes to answers that are too long or cut short. Each test goes through fetch,
 * which polls one transfer until its response arrives. WebServer answers by path and records what
 * it was asked, while TcpPeer is a bare connection on which a test writes the reply itself.
 */
#include <gtest/gtest.h>

#include "platform/HttpTransfer.h"
#include "support/Eventually.h"
#include "support/TcpPeer.h"
#include "support/TempFolder.h"
#include "support/game/WebServer.h"

namespace {

using platform::HttpRequest;
using platform::HttpResponse;

// Runs meanwhile before each poll, so that a test can play the other end of the connection in
// between. If no response comes in time, the failure is recorded and a default response is
// returned.
HttpResponse fetch(
    HttpRequest request, const std::function<void()>& meanwhile = [] {}) {
    platform::HttpTransfer transfer(std::move(request));
    std::optional<HttpResponse> response;
    EXPECT_TRUE(eventually([&] {
        meanwhile();
        return (response = transfer.poll()).has_value();
    }));
    return response.value_or(HttpResponse{});
}

void redirect(WebServer& server, const std::string& from, const std::string& to) {
    server.handle(from, [to](const auto&) { return WebServer::Reply{302, "", {{"Location", to}}}; });
}

TEST(HttpTransfer, HttpsTrustsOnlyAKnownCertificateForThatVeryHost) {
    WebServer genuine("127.0.0.1");
    WebServer stranger("127.0.0.1");
    WebServer elsewhere("192.0.2.1");
    for (WebServer* server : {&genuine, &stranger, &elsewhere}) server->serve("/file", "content");
    EXPECT_EQ(fetch({genuine.url() + "/file"}).status, 0);

    TempFolder folder;
    const std::string authorities = folder.write("trusted.pem", genuine.certificate());
    const ScopedVariable trusted("SSL_CERT_FILE", authorities.c_str());
    EXPECT_EQ(fetch({genuine.url() + "/file"}).body, "content");
    EXPECT_EQ(fetch({stranger.url() + "/file"}).status, 0);

    // The file name is the same, so SSL_CERT_FILE now leads to the third server's certificate.
    // Being trusted is not enough for it, because it is issued for another host.
    folder.write("trusted.pem", elsewhere.certificate());
    EXPECT_EQ(fetch({elsewhere.url() + "/file"}).status, 0);
    EXPECT_TRUE(stranger.paths().empty() && elsewhere.paths().empty());
}

TEST(HttpTransfer, NothingButHttpIsFetchedEvenAfterARedirect) {
    TempFolder folder;
    TcpPeer other;
    WebServer server;
    server.serve("/file", "content");
    redirect(server, "/moved", server.url() + "/file");
    EXPECT_EQ(fetch({server.url() + "/moved"}).body, "content");

    const std::string otherHost = "127.0.0.1:" + std::to_string(other.port());
    for (const std::string& address :
         {"file://" + folder.write("secret", "secret"), "ftp://" + otherHost, "gopher://" + otherHost}) {
        // Replaces the previous handler, so each address is tried directly and then as the target
        // of a redirect.
        redirect(server, "/moved", address);
        for (const std::string& url : {address, server.url() + "/moved"}) {
            const HttpResponse response = fetch({url});
            EXPECT_NE(response.errorCode, 0) << address;
            EXPECT_EQ(response.body, "") << address;
        }
    }
    EXPECT_FALSE(other.accept());

    redirect(server, "/moved", "/moved");
    EXPECT_NE(fetch({server.url() + "/moved"}).errorCode, 0);
}

TEST(HttpTransfer, APostsHeadersReachNoOtherServerAndSmuggleNoLines) {
    WebServer server;
    redirect(server, "/moved", "/file");
    // A POST does not follow the redirect: the 302 itself comes back, and the session header stays
    // with the first server.
    EXPECT_EQ(fetch({server.url() + "/moved", "body", {{"session-id", "s"}}}).status, 302);
    // Written out as it stands, this value would add a second header line, admin:1.
    EXPECT_NE(fetch({server.url() + "/file", "body", {{"session-id", "s\r\nadmin:1"}}}).errorCode, 0);
    EXPECT_EQ(server.timesAsked("/file"), 0);
}

TEST(HttpTransfer, AnAnswerThatIsTooLongOrCutShortIsAFailure) {
    const ScopedVariable noProxy("no_proxy", "*");
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // With a limit of 10 bytes, ten that end with the connection pass. Eleven fail with or without
    // a declared length, and five out of a declared ten fail as cut short.
    const std::vector<std::pair<std::string, int>> answers{
        {ok + "\r\n0123456789", 200},
        {ok + "\r\n0123456789!", 0},
        {ok + "Content-Length: 11\r\n\r\n0123456789!", 0},
        {ok + "Content-Length: 10\r\n\r\n01234", 0},
    };
    for (const auto& [answer, status] : answers) {
        TcpPeer peer;
        // Waits for the blank line that ends the request, then answers once. Hanging up matters:
        // without a Content-Length, the close is what ends the body.
        const auto respond = [&peer, text = answer, done = false]() mutable {
            peer.accept();
            if (done || !peer.heard().ends_with("\r\n\r\n")) return;
            peer.say(text);
            peer.hangUp();
            done = true;
        };
        EXPECT_EQ(fetch({.url = peer.url(), .maxBytes = 10}, respond).status, status) << answer;
    }
}

}  // namespace
