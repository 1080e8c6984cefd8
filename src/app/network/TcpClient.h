// The session above the connection. It keeps a heartbeat, reconnects after a loss and says so to the server,
// and can lock a message's name so that it is not sent again before its answer has come.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/network/CSocket.h"
#include "app/network/TcpPeers.h"

namespace app {

class TcpClient {
public:
    static constexpr std::int64_t HEART_BEAT_TIME_MS = 5000;
    // The link is dead after this many beats without an answer.
    static constexpr int HEART_BEAT_OFF_COUNT = 12;
    // In seconds.
    static constexpr int LOCK_MSG_TIME = 3;

    // Both outlive the session.
    TcpClient(TcpCodec& codec, TcpHost& host);

    void startConnect(std::string ip, int port);
    // An active close says goodbye to the server first.
    void close(bool active = true);
    bool isClose() const { return socketObj == nullptr; }
    // Treats the connection as lost.
    void sendReconnect() { onSocketOff(); }

    void setAuthKey(std::string key) { authKey = std::move(key); }
    void setMsgDealEnable(bool enable);

    // A lock of 0 seconds is released only by its answer.
    void send(std::string_view message, const std::string& name, bool lock = false,
              int lockSeconds = LOCK_MSG_TIME);
    // `unlocks` are the sent messages that this one answers.
    void regist(const std::string& name, MsgHandler handler, std::vector<std::string> unlocks = {});
    void rcvUnLock(const std::string& name);

    // For a game that wants to be told of a kick to register.
    void user_exit_s2c(const ServerMsg& message);

private:
    struct Lock {
        std::int64_t takenAt;
        int seconds;
    };

    void onSocketConnect();
    void onSocketErrorReconnect() const;
    void onSocketOff();

    void heartBeat();
    void heart_beat_s2c(const ServerMsg& message);
    void user_reconnect_s2c();
    void releaseOldLocks();
    void unlock(const std::string& name);

    TcpCodec& codec_;
    TcpHost& host_;
    std::unique_ptr<CSocket> socketObj;
    bool isReconnecting = false;
    std::int64_t sendHearBeatTime = 0;
    std::int64_t recvHearBeatTime = 0;
    std::map<std::string, Lock> listenSndMsg;
    std::map<std::string, std::vector<std::string>> listenRcvMsg;
    std::string authKey;
    // Each owns its job.
    platform::Lifetime heartBeatScheduler;
    platform::Lifetime lockMsgScheduler;
    // Owns what is registered with the codec.
    platform::Lifetime lifetime_;
};

}  // namespace app
