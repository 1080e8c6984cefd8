/*
 * Checks the queue in NetworkManager that posts game messages one at a time, by running it in a
 * started game against a local web server. The fixture is itself the manager's codec and host:
 * messages travel as short lines of text, and what the manager asks of the game is noted in events
 * and dialog. A test chooses the answer with answerWith, sends, waits with awaitAnswer and then
 * ticks, because the answer is handled and the next message sent on ticks. The serials that the
 * server received tell a retry, which repeats its number, from a new message.
 */
#include <fmt/core.h>

#include "app/GameStart.h"
#include "app/Global.h"
#include "app/manager/SceneManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/module/charge/ChargePacket.h"
#include "app/network/HttpClient.h"
#include "app/network/NetworkManager.h"
#include "app/network/SamplePlayer.h"
#include "app/network/Statistics.h"
#include "app/network/TextProtocol.h"
#include "platform/Crypto.h"
#include "support/game/OnlineTest.h"
#include "support/game/WebServer.h"

namespace {

using app::ServerMsg;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPath = "/game";
constexpr const char* kLoginEvent = "/qbry/insertLogin";
// A shade over 1, so that a row of ticks adds up to slightly more than its count: 30 ticks leap
// 30.03.
constexpr double kTick = 1.001;

class HttpMessages : public OnlineTest, app::HttpCodec, app::HttpHost {
protected:
    void SetUp() override {
        seedPlayer(12);
        drive().start();
        // With the engine's time stopped the loading screen stays, and starts and ends no jobs of its own.
        drive().wait(0.1);
        drive().game().director().scheduler().setTimeScale(0);
        // The manager is built on *statistics, so the optional has to be filled first.
        statistics.emplace(app::Statistics::Settings{server.url()}, player);
        app::Global.networkMgr = std::make_shared<app::NetworkManager>(
            static_cast<HttpCodec&>(*this), static_cast<HttpHost&>(*this), *statistics);
        network().StartHttpServer();
        network().SetHttpServer(false, "127.0.0.1", server.port(), kPath);
        network().AddHandler("echo", [this](const ServerMsg& echo) { echoes.push_back(echo.number("id")); });
        answerWith(200);
    }

    static app::NetworkManager& network() { return *app::Global.networkMgr; }

    static void send(int id, bool lock = false, bool needWaitting = false) {
        network().SendMsg({"echo", id, needWaitting}, lock, network().currentServer());
    }

    // The server sends each message back, under its serial.
    void answerWith(int status, const std::optional<std::string>& body = {}, bool namesSerial = true) {
        // An absent body echoes the request, whereas an empty string is a real, empty answer. A
        // new call replaces the handler, so it has to come before the tick that sends the request
        // it is meant for.
        server.handle(kPath, [=](const WebServer::Request& request) {
            WebServer::Reply reply{status, body.value_or(request.body)};
            if (namesSerial) reply.headers["Serial"] = request.headers.at("serial");
            return reply;
        });
    }

    // The request in flight is the only job that comes and goes.
    void awaitAnswer() {
        // The count is taken at the call, so the request must already be under way; if its answer
        // was handled earlier, the wait fails.
        const std::size_t jobs = app::Global.schedulerMgr->jobCount();
        ASSERT_TRUE(pump([&] { return app::Global.schedulerMgr->jobCount() < jobs; }));
    }
    void tick(int times = 1) {
        while (times-- > 0) leap(kTick);
    }

    std::vector<std::string> sent(const std::string& header) const {
        std::vector<std::string> values;
        for (const WebServer::Request& request : server.requests()) {
            // Statistics posts to the same server, so its requests are left out here.
            if (request.path != kPath) continue;
            values.push_back(request.headers.contains(header) ? request.headers.at(header) : "absent");
        }
        return values;
    }

    WebServer server;
    SamplePlayer player;
    std::optional<app::Statistics> statistics;
    std::vector<std::int64_t> echoes;
    std::vector<std::string> events;
    app::DialogParams dialog;

private:
    // Gives "echo id=37", or the bare name for a message without an id.
    std::string encode(const ServerMsg& message, int) override {
        return message.msgid ? fmt::format("{} id={}", message.msgname, *message.msgid) : message.msgname;
    }
    std::vector<ServerMsg> decode(const std::string& bytes) override { return {readMessage(bytes)}; }
    void process(const std::string& body) override {
        const ServerMsg message = readMessage(body);
        if (handlers_.contains(message.msgname)) handlers_[message.msgname](message);
    }
    void addProcessor(const std::string& name, app::MsgHandler handler) override {
        handlers_[name] = handler;
    }

    std::string openType() const override { return "guest"; }
    bool waitsWhenSent(int) const override { return false; }
    bool waitsWhenRetried(int) const override { return false; }
    void showDialog(const app::DialogParams& params) override {
        events.emplace_back("dialog");
        // Kept so that a test can press a button by calling yesFun or noFun.
        dialog = params;
    }
    void showAlreadyLoggedDialog(const app::DialogParams& params) override {
        events.emplace_back("already logged");
        dialog = params;
    }
    void clearDialogs() override {}
    engine::Node& createWaitLayer() override {
        engine::Node& layer = drive().scene().add();
        layer.setName("Waiting");
        return layer;
    }
    void openTips(int kind) override { events.push_back(fmt::format("tips {}", kind)); }
    void enterGameScene() override { events.emplace_back("game scene"); }
    void onNetworkMissing() override { events.emplace_back("network missing"); }

    std::map<std::string, app::MsgHandler> handlers_;
};

TEST_F(HttpMessages, GoOutSignedOneAtATimeInOrderWithoutDuplicates) {
    network().session = {.sessionid = "session-5", .secretKey = "key-6"};
    const std::string time = std::to_string(drive().game().system().clock().seconds());
    send(37, false, true);
    // The second 37 repeats the message at the head of the queue and is dropped without using up a
    // serial. The second 38 repeats one that is still waiting behind it, and goes out again.
    for (const int id : {38, 37, 38}) send(id);
    EXPECT_TRUE(shows("Waiting"));

    for (std::size_t answered = 1; answered <= 3; ++answered) {
        awaitAnswer();
        EXPECT_EQ(server.paths().size(), answered);
        // The first tick handles the answer and the second sends the next message, so after n
        // answers the server has seen exactly n requests.
        tick();
        EXPECT_FALSE(shows("Waiting"));
        tick();
    }
    EXPECT_THAT(echoes, ElementsAre(37, 38, 38));
    EXPECT_THAT(sent("serial"), ElementsAre("2", "3", "4"));
    EXPECT_THAT(sent("t"), testing::Each(time));
    EXPECT_THAT(sent("sign"), testing::Each(platform::md5("session-5key-6" + time)));
    EXPECT_THAT(sent("session-id"), testing::Each("session-5"));
    EXPECT_THAT(sent("opentype"), testing::Each("guest"));
    EXPECT_EQ(timesLogged("session-5") + timesLogged("key-6"), 0);
}

TEST_F(HttpMessages, AnEmptyAnswerOrOneThatAcceptsByMessageMovesTheQueueOn) {
    answerWith(200, "");
    for (const int id : {1, 2, 3}) send(id);
    awaitAnswer();
    // This answer has no Serial header, so its sn=3 is what accepts the second message, whose
    // serial is 3.
    answerWith(200, "user_request_info_s2c sn=3", false);
    tick(2);
    awaitAnswer();
    answerWith(200, "user_exit_s2c");
    tick(2);
    awaitAnswer();
    tick();
    EXPECT_THAT(sent("serial"), ElementsAre("2", "3", "4"));
    EXPECT_THAT(sent("session-id"), testing::Each("absent"));

    const std::size_t jobs = app::Global.schedulerMgr->jobCount();
    // On an idle queue a send starts a job at once, so an unchanged count shows that nothing went
    // out.
    send(4);
    EXPECT_EQ(app::Global.schedulerMgr->jobCount(), jobs) << "a message went out after the server's exit";
}

TEST_F(HttpMessages, AFailureIsRetriedInSilenceUnlessALockingMessageWaits) {
    answerWith(500);
    send(1);
    awaitAnswer();
    // A failed message waits out TIME_OUT before it is posted again, under the same serial.
    tick(app::HttpClient::TIME_OUT);
    EXPECT_EQ(timesLogged("POST SN:2 TimeOut"), 0);
    tick(2);
    awaitAnswer();
    EXPECT_THAT(events, IsEmpty());

    // With a locking message queued behind it, the same failure opens a dialog, and the third post
    // waits for yesFun.
    send(2, true);
    tick(app::HttpClient::TIME_OUT + 5);
    EXPECT_THAT(events, ElementsAre("dialog", "network missing"));
    answerWith(200);
    dialog.yesFun();
    // The login record is a request of its own. Letting it finish first keeps awaitAnswer from
    // taking it for the message's job.
    ASSERT_TRUE(pump([&] { return timesLogged("Statistics Response") == 1; }));
    for (int message = 0; message < 2; ++message) {
        tick();
        awaitAnswer();
        tick();
    }
    EXPECT_THAT(sent("serial"), ElementsAre("2", "2", "2", "3"));
    EXPECT_THAT(echoes, ElementsAre(1, 2));
    EXPECT_EQ(server.timesAsked(kLoginEvent), 1);
}

TEST_F(HttpMessages, ARefusedSessionStopsTheQueueBehindADialog) {
    answerWith(401);
    send(1);
    awaitAnswer();
    // Thirty ticks without another post or dialog show that a 401 is not retried by itself.
    tick(30);
    EXPECT_THAT(events, ElementsAre("already logged"));

    answerWith(402);
    // Choosing no posts the refused message again under its old serial, and this time the 402
    // opens the plain dialog.
    dialog.noFun();
    tick();
    awaitAnswer();
    tick(30);
    EXPECT_THAT(events, ElementsAre("already logged", "game scene", "dialog"));
    EXPECT_THAT(sent("serial"), ElementsAre("2", "2"));
    dialog.yesFun();
    EXPECT_TRUE(app::GameStart::isRestartDue());
}

TEST_F(HttpMessages, MaintenanceWaitsOnTheLoadingScreenAndRestartsTheGameElsewhere) {
    answerWith(503);
    send(1);
    awaitAnswer();
    EXPECT_THAT(events, ElementsAre("tips 2"));

    // SetUp stopped the engine's time. Unless it runs again, the loading screen stays and MainWnd
    // cannot open.
    drive().game().director().scheduler().setTimeScale(1);
    ASSERT_TRUE(pump([&] { return isOpen("MainWnd"); }));
    drive().away(5);
    ASSERT_TRUE(pump([&] { return server.timesAsked(kLoginEvent) == 1; }));
    tick();
    // The restart drops the manager, so network() must not be used after this; the serials are
    // read from the server's records instead.
    EXPECT_TRUE(pump([&] { return app::Global.networkMgr == nullptr; }));
    EXPECT_THAT(sent("serial"), ElementsAre("2", "2"));
}

TEST_F(HttpMessages, LoggingOutForgetsTheSessionAndFreesABlockedQueue) {
    network().session.sessionid = "session-5";
    // Sent without a server, this message cannot go out and blocks the one behind it. Logging out
    // discards both, so only 3 is echoed.
    network().SendMsg({"echo", 1});
    send(2);
    tick(3);
    EXPECT_GT(timesLogged("http info can not be nil"), 1);

    app::GameStart::logout();
    send(3);
    awaitAnswer();
    tick();
    EXPECT_THAT(echoes, ElementsAre(3));
    EXPECT_THAT(sent("session-id"), ElementsAre("absent"));
}

// Each RECEIVE line mocks one handler by pasting the name between recv_ and _s2c, and override
// makes the compiler reject a name that the interface lacks.
struct Receiver : app::ChargeReceiver {
#define RECEIVE(name) MOCK_METHOD(void, recv_##name##_s2c, (const ServerMsg&), (override))
    RECEIVE(charge_error);
    RECEIVE(charge_first_state);
    RECEIVE(charge_first_state_update);
    RECEIVE(charge_first_rewards);
    RECEIVE(charge_recharge_init);
    RECEIVE(charge_recharge_update);
    RECEIVE(charge_success);
    RECEIVE(card_error);
    RECEIVE(card_init);
    RECEIVE(card_mcard_rewards);
    RECEIVE(card_gcard_rewards);
    RECEIVE(card_update);
#undef RECEIVE
};

TEST_F(HttpMessages, ACardClaimGoesToTheCurrentServerAndItsAnswerToTheManager) {
    // StrictMock turns a call to any other handler into a failure, so the answer must reach
    // exactly the one expected below.
    testing::StrictMock<Receiver> receiver;
    const app::ChargePacket packet(receiver);
    EXPECT_CALL(receiver, recv_card_mcard_rewards_s2c);
    answerWith(200, "card_mcard_rewards_s2c");
    packet.send_card_receive_mcard_c2s();
    awaitAnswer();
    tick();
    EXPECT_EQ(server.requests().at(0).body, "card_receive_mcard_c2s");
}

}  // namespace
