// The queue of messages to the game server. It posts the first one, signed, and keeps it until its answer has
// been accepted, so there is never more than one in flight and the answers come in order.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/network/CSocketBuff.h"
#include "app/network/HttpPeers.h"
#include "app/network/WebRequest.h"
#include "engine/scene/Node.h"

namespace app {

class NetworkManager;

// The first run of digits after "serial:" in an answer's header lines; 0 when there is none.
std::int64_t serialOfAnswer(std::string_view headers);

class HttpClient {
public:
    // In seconds, and in ticks of `Update`.
    static constexpr int TIME_OUT = 10;

    HttpClient(NetworkManager& manager, HttpCodec& codec, HttpHost& host)
        : manager_(manager), codec_(codec), host_(host) {}

    std::int64_t genSn();
    // A message without a server holds up the queue.
    void SendMsg(std::int64_t sn, ServerMsg message, std::optional<HttpServerConf> server);
    bool isQueued(int id) const;
    void removeAllMsgQueue() { m_msgSendList.clear(); }
    // Also drops the request in flight, and whatever it was waiting for.
    void reset();

    // Once a second, in this order.
    void Update();
    void dispatch();

    void MsgRead(std::string_view body) { m_dataBuff.addJsonBuf(body); }
    // Several messages as one body; nothing when they do not fit the frames.
    std::optional<std::string> MsgWriter(const std::vector<ServerMsg>& messages) const;
    // Both lead on from a stop: past the message of that serial, or to the same message again.
    void onResponseMsg(std::int64_t sn);
    void reTrySend();

    void SetHttpServer(HttpServerConf server) { server_ = std::move(server); }
    void setSSL(bool isSSL) { server_.isSSL = isSSL; }
    const HttpServerConf& server() const { return server_; }
    void SetServerInfo(std::string serverId, std::string roleId, std::string uid);

    void showWaitLayer();
    void closeWaitLayer();
    // The server needs no sign of life between messages.
    void heartBeat() {}
    static void loginCallback();

    std::string m_serverId = "0";
    std::string m_roleId = "0";
    std::string m_uid;

private:
    // WAIT: an answer is being processed, or a failure awaits its retry.
    enum class Status { WAIT = 0, IDLE = 1, SENDING = 2 };

    struct HttpJob {
        std::int64_t p_sn;
        std::string p_data;
        std::optional<HttpServerConf> p_http;
        bool needWaitting;
    };

    void createKey();
    void updateSend();
    platform::HttpRequest requestFor(const HttpJob& job) const;
    void sendCallBack(platform::HttpResponse response);
    void awaitAnswer();
    void dropRequest();
    void showAlreadyDialog();
    void showReconnectDialog();

    NetworkManager& manager_;
    HttpCodec& codec_;
    HttpHost& host_;
    HttpServerConf server_;

    Status m_statu = Status::IDLE;
    // The first is the one in flight.
    std::deque<HttpJob> m_msgSendList;
    std::int64_t m_sn = 1;
    std::int64_t sentSn_ = 0;
    // Of the message that was queued last.
    std::optional<int> msgid;
    std::string m_key_time;
    std::string m_sign;

    WebRequest m_curWWW;
    int m_wwwTime = 0;
    std::optional<std::string> m_recvData;
    // 0 when the last answer named none.
    std::int64_t recv_sn = 0;
    CSocketBuff m_dataBuff;
    engine::Ref<engine::Node> m_waitLayer;
    platform::Lifetime lifetime_;
};

}  // namespace app
