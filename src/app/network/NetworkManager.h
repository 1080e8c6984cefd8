// The game's door to its server over HTTP. It numbers messages, drops duplicates of a few kinds, and decides
// what a failure means: a silent retry, or a question to the player while a locking message is waiting.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/network/HttpPeers.h"
#include "platform/Lifetime.h"

namespace app {

class HttpClient;
class Statistics;

class NetworkManager {
public:
    enum class ServerState { None, Maintain };

    // The status with which the server announces maintenance.
    static constexpr int kMaintenance = 503;

    // All three outlive the manager.
    NetworkManager(HttpCodec& codec, HttpHost& host, Statistics& statistics);
    ~NetworkManager();

    // Until then there is no client, and every message is dropped.
    void StartHttpServer();
    void StartTimer();
    void StopTimer() { jobs_.renew(); }
    // Ends the session, and forgets every message of it.
    void Logout();

    void SetHttpServer(bool isSSL, std::string host, int port, std::string path);
    // The server that was set or spoken to last.
    std::optional<HttpServerConf> currentServer() const;
    void SetServerInfo(std::string serverId, std::string roleId, std::string uid);

    void AddHandler(const std::string& name, MsgHandler handler);
    void SendMsg(ServerMsg message, bool isLock = true, std::optional<HttpServerConf> server = {});
    void removeAllMsgQueue();

    // The server has accepted the message of that serial.
    void responseMsg(std::int64_t sn);
    void onHttpRequestError();
    void onHttpRequestResult(int status);
    void reTrySend();

    SessionData session;
    ServerState curSeverState = ServerState::None;

private:
    struct WaitMsg {
        std::int64_t p_sn;
        bool p_islock;
    };

    void onUpdate();
    // HTTP keeps no connection that would need checking.
    void onTcpCheck() {}
    void onEnterForeground();
    void showReconnectDialog();
    void recv_user_request_info_s2c(const ServerMsg& message) { responseMsg(message.number("sn")); }
    static void user_exit_s2c();

    HttpCodec& codec_;
    HttpHost& host_;
    Statistics& statistics_;
    std::unique_ptr<HttpClient> m_http_client;
    std::vector<WaitMsg> m_recordList;
    platform::Lifetime jobs_;
    platform::Lifetime lifetime_;
};

}  // namespace app
