/*
 * Keeps one TCP connection going from a scheduler job that steps through CLOSED, CONNECTING and
 * CONNECTED. Bytes go from the socket into socketBufObj, are cut into messages there, and reach
 * the deal_ callback. A callback may restart or destroy this object, so the code that runs on
 * after one either watches updateScheduler or works on local copies.
 */
#include "app/network/CSocket.h"

#include <cstdlib>
#include <vector>

#include "app/GameStart.h"
#include "app/Global.h"
#include "app/manager/SchedulerManager.h"
#include "app/utils/time_util.h"
#include "platform/Log.h"

namespace app {
namespace {

constexpr std::int64_t kPollIntervalMs = 100;
// A flood neither holds up a frame nor fills the memory: the rest waits with the server.
constexpr std::size_t kMostBytesAPoll = std::size_t{256} << 10;
constexpr std::size_t kMostBytesWaiting = std::size_t{16} << 20;
// What one poll has read may inflate a thousandfold.
constexpr std::size_t kMostBytesDealt = std::size_t{1} << 20;

}  // namespace

void CSocket::addEventListener(std::string_view event, std::function<void()> listener) {
    listeners_.emplace(event, std::move(listener));
}

void CSocket::start_connect(std::string ip, int port) {
    serverIp = std::move(ip);
    serverPort = port;
    start_connect();
}

void CSocket::start_connect() {
    // Ends the old job and zeroes connectTime, so that the first poll of the new job opens a
    // socket.
    disConnect();
    reconnectCount = 0;
    Global.schedulerMgr->registerJob(
        updateScheduler, [this](double, std::int64_t) { onUpdate(); }, kPollIntervalMs, /*isForever=*/true,
        /*notpause=*/true);
}

void CSocket::disConnect() {
    updateScheduler.renew();
    dropSocket();
}

void CSocket::dropSocket() {
    state_ = State::CLOSED;
    connectTime = 0;
    tcp.reset();
    socketBufObj.onClean();
}

bool CSocket::send(std::string_view message) {
    if (state_ != State::CONNECTED) return false;
    const std::optional<std::string> frame = encodeFrame(message);
    if (!frame) {
        platform::log("CSocket: a message of {} bytes is too long for a frame", message.size());
        return false;
    }
    tcp->send(*frame);
    return true;
}

void CSocket::onUpdate() {
    if (state_ == State::CONNECTED) {
        receive();
    } else if (state_ == State::CONNECTING) {
        checkConnection();
    } else if (connectTime == 0) {
        // After a lost connection connectTime still holds the start of the attempt, so the job
        // polls on without opening anything. Only dropSocket sets it back to 0.
        state_ = State::CONNECTING;
        connectTime = time_util::getTime();
        tcp = std::make_unique<platform::TcpSocket>(serverIp, serverPort);
    }
}

void CSocket::checkConnection() {
    if (_recvUpdate() && !tcp->isClosed()) {
        // The bytes just read stay in the buffer until receive deals them out, so listeners hear
        // of the connection first.
        state_ = State::CONNECTED;
        return dispatchEvent(EVENT_CONNECT_SUCCESE);
    }
    // A server that hangs up at once may have said why.
    const platform::Lifetime::Watch current = updateScheduler.watch();
    if (tcp->isClosed()) dispatch();
    // The clock may have been set back.
    if (!current.alive() || std::abs(time_util::getTime() - connectTime) <= RECONNECT_TIME_MS) return;

    // An attempt that fails at once also waits out the 5000 ms before it gets here, which spaces
    // the attempts.
    dropSocket();
    ++reconnectCount;
    dispatchEvent(EVENT_CONNECT_RECONNECT);
}

void CSocket::receive() {
    const platform::Lifetime::Watch current = updateScheduler.watch();
    _recvUpdate();
    const bool hasMore = dispatch();
    // The watch is tested first, since the receiver may have reset tcp. While dispatch reports
    // more, a closed socket is kept for the next poll.
    if (!current.alive() || hasMore || !tcp->isClosed()) return;
    state_ = State::CLOSED;
    tcp.reset();
    dispatchEvent(EVENT_SOCKET_CLOSED);
}

// Says whether anything has arrived.
bool CSocket::_recvUpdate() {
    // Tested before reading, so the buffer may pass 16 MiB by the bytes of one poll.
    const bool hasRoom = socketBufObj.getReadBuf().size() < kMostBytesWaiting;
    const std::string bytes = tcp->poll(hasRoom ? kMostBytesAPoll : 0);
    socketBufObj.addReadBuf(bytes);
    return !bytes.empty();
}

bool CSocket::dispatch() {
    const platform::Lifetime::Watch current = updateScheduler.watch();
    // A copy, because the receiver may destroy this object and deal_ with it while the call is
    // still running.
    const Deal deal = deal_;
    std::size_t dealt = 0;
    while (current.alive() && p_enable && !GameStart::isRestartDue()) {
        // Tested before a packet is cut, so the rest stays buffered. Two messages of 600 KiB are
        // both dealt, and a third waits.
        if (dealt >= kMostBytesDealt) return true;
        const std::optional<std::string> message = socketBufObj.getPacket();
        if (!message) break;
        dealt += message->size();
        deal(*message);
    }
    return false;
}

void CSocket::dispatchEvent(std::string_view event) {
    // Copied first, since a listener may remove listeners or destroy this object during the loop.
    std::vector<std::function<void()>> listeners;
    for (const auto& [name, listener] : listeners_) {
        if (name == event) listeners.push_back(listener);
    }
    for (const auto& listener : listeners) listener();
}

}  // namespace app
