// The connection to the game server, polled ten times a second. It counts as made only when the server's
// first bytes arrive, and is tried anew every five seconds until then. Listeners and the receiver of the
// messages may restart, close or destroy it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/network/CSocketBuff.h"
#include "platform/Lifetime.h"
#include "platform/TcpSocket.h"

namespace app {

class CSocket {
public:
    using Deal = std::function<void(const std::string& message)>;

    static constexpr std::string_view EVENT_CONNECT_SUCCESE = "CONNECT_SUCCESE";
    // An attempt has timed out, and the next follows.
    static constexpr std::string_view EVENT_CONNECT_RECONNECT = "CONNECT_RECONNECT";
    // The connection is lost, and stays so until `start_connect`.
    static constexpr std::string_view EVENT_SOCKET_CLOSED = "SOCKET_CLOSED";
    static constexpr std::int64_t RECONNECT_TIME_MS = 5000;

    explicit CSocket(Deal deal) : deal_(std::move(deal)) {}

    void addEventListener(std::string_view event, std::function<void()> listener);
    void removeEventListeners(std::string_view event) { listeners_.erase(std::string(event)); }

    // Without an address, connects to the last one again.
    void start_connect(std::string ip, int port);
    void start_connect();
    void disConnect();
    int getReconnectCount() const { return reconnectCount; }

    // False when the message was dropped: there is no connection, or it is too long for a frame.
    bool send(std::string_view message);
    // Hands on the messages that have arrived. True when a flood has left some for the next call.
    bool dispatch();

    // While false, messages wait in the buffer.
    bool p_enable = true;

private:
    enum class State { CLOSED = 0, CONNECTING = 1, CONNECTED = 2 };

    void onUpdate();
    void checkConnection();
    void receive();
    bool _recvUpdate();
    void dropSocket();
    void dispatchEvent(std::string_view event);

    Deal deal_;
    std::multimap<std::string, std::function<void()>> listeners_;
    State state_ = State::CLOSED;
    std::string serverIp;
    int serverPort = 0;
    // Null while CLOSED.
    std::unique_ptr<platform::TcpSocket> tcp;
    CSocketBuff socketBufObj;
    // When the last attempt began, in milliseconds; 0 when the next poll is to begin one.
    std::int64_t connectTime = 0;
    int reconnectCount = 0;
    // Owns the polling job. It ends when the connection is restarted or closed, which tells a poll that is
    // still on the call stack to leave off.
    platform::Lifetime updateScheduler;
};

}  // namespace app
