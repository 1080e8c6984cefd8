// What a TCP session needs from the game that uses it: its protocol, and its screens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/network/ServerMsg.h"

namespace app {

class TcpClient;

class TcpCodec {
public:
    struct Packet {
        std::string bytes;
        std::string name;
    };

    virtual ~TcpCodec() = default;

    // Decodes a message, tells the hook its name and runs the handler of that name.
    virtual void deal(const std::string& bytes) = 0;
    virtual void regist(const std::string& name, MsgHandler handler) = 0;
    virtual void setMessageHook(std::function<void(const std::string& name)> hook) = 0;

    virtual Packet encodeHeartBeat(std::int64_t clientTimeMs) = 0;
    // Each builds its message and hands it to the session's `send`.
    virtual void sendUserExit(TcpClient& session) = 0;
    virtual void sendReconnect(TcpClient& session, std::int64_t playerId, const std::string& authKey) = 0;
};

// A game without a world leaves the last three as they are.
class TcpHost {
public:
    enum class Overlay { CONNECT_SERVER, RECONNECT_SERVER, MSG };

    virtual ~TcpHost() = default;

    // The name is that of the message which an overlay of the kind MSG waits for, and otherwise empty.
    virtual void showLoading(Overlay kind, const std::string& name) = 0;
    virtual void hideLoading(Overlay kind, const std::string& name) = 0;
    virtual void showServerKick(std::int64_t errorNumber) = 0;

    virtual std::int64_t playerId() const = 0;
    virtual void startAuthLogin() = 0;
    virtual void onNetWorkReConnect() = 0;

    virtual void pauseWorld() {}
    virtual void resumeWorld() {}
    virtual void onQueryTimeRecv(std::int64_t /*clientTime*/, std::int64_t /*serverTime*/,
                                 std::int64_t /*receiveTime*/) {}
};

}  // namespace app
