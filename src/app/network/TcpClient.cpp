/*
 * Runs one session over a socket, from the first connect through losses to the close. Socket
 * events drive it: the first connect starts the periodic jobs and the login, a loss sets
 * `isReconnecting`, and the connect after that resumes the session instead of logging in. Received
 * bytes go to the codec, whose hook releases the locks that a message answers.
 */
#include "app/network/TcpClient.h"

#include "app/Global.h"
#include "app/manager/SchedulerManager.h"
#include "app/utils/time_util.h"
#include "platform/Log.h"

namespace app {
namespace {

using Overlay = TcpHost::Overlay;

constexpr const char* kHeartBeat = "heart_beat_c2s";
constexpr const char* kHeartBeatAnswer = "heart_beat_s2c";

}  // namespace

// The codec outlives the session, so the hook and the handlers given to it are tied to
// `lifetime_`.
TcpClient::TcpClient(TcpCodec& codec, TcpHost& host) : codec_(codec), host_(host) {
    codec_.setMessageHook(lifetime_.guard([this](const std::string& name) { rcvUnLock(name); }));
    regist("user_reconnect_s2c", [this](const ServerMsg&) { user_reconnect_s2c(); }, {"user_reconnect_c2s"});
    regist(kHeartBeatAnswer, [this](const ServerMsg& message) { heart_beat_s2c(message); });
}

void TcpClient::startConnect(std::string ip, int port) {
    close(false);
    socketObj = std::make_unique<CSocket>([this](const std::string& message) { codec_.deal(message); });
    socketObj->addEventListener(CSocket::EVENT_CONNECT_SUCCESE, [this] { onSocketConnect(); });
    socketObj->addEventListener(CSocket::EVENT_CONNECT_RECONNECT, [this] { onSocketErrorReconnect(); });
    socketObj->addEventListener(CSocket::EVENT_SOCKET_CLOSED, [this] { onSocketOff(); });
    socketObj->start_connect(std::move(ip), port);
    host_.showLoading(Overlay::CONNECT_SERVER, "");
}

void TcpClient::close(bool active) {
    if (isClose()) return;
    heartBeatScheduler.renew();
    lockMsgScheduler.renew();
    // Must come before the reset, since `send` drops everything once the socket is gone.
    if (active) codec_.sendUserExit(*this);
    socketObj.reset();
    // The next connection is a first one again.
    isReconnecting = false;
    sendHearBeatTime = 0;
}

void TcpClient::setMsgDealEnable(bool enable) {
    if (socketObj) socketObj->p_enable = enable;
}

void TcpClient::onSocketConnect() {
    if (std::exchange(isReconnecting, false)) {
        host_.hideLoading(Overlay::RECONNECT_SERVER, "");
        // Counts the reconnect as a sign of life. Otherwise the time spent offline would count as
        // silence, and a long outage would have the new link declared dead soon after its first
        // beat. The jobs of the first connect are still running, so this branch starts none.
        recvHearBeatTime = time_util::getTime();
        host_.resumeWorld();
        codec_.sendReconnect(*this, host_.playerId(), authKey);
        return;
    }
    // The jobs come first, so that a login which closes the session also stops them.
    SchedulerManager& scheduler = *Global.schedulerMgr;
    scheduler.registerJob(
        heartBeatScheduler, [this](double, std::int64_t) { heartBeat(); }, HEART_BEAT_TIME_MS,
        /*isForever=*/true,
        /*notpause=*/true);
    scheduler.registerJob(
        lockMsgScheduler, [this](double, std::int64_t) { releaseOldLocks(); }, LOCK_MSG_TIME * 1000);
    host_.hideLoading(Overlay::CONNECT_SERVER, "");
    host_.startAuthLogin();
}

void TcpClient::onSocketErrorReconnect() const {
    platform::log("TcpClient: attempt {} has timed out", socketObj->getReconnectCount());
}

// Reached from the socket's event, from silent heartbeats and from `sendReconnect`. The socket
// object is kept, so the session does not count as closed meanwhile.
void TcpClient::onSocketOff() {
    if (isClose()) return;
    isReconnecting = true;
    sendHearBeatTime = 0;
    socketObj->start_connect();
    host_.showLoading(Overlay::RECONNECT_SERVER, "");
    host_.pauseWorld();
}

void TcpClient::send(std::string_view message, const std::string& name, bool lock, int lockSeconds) {
    if (name != kHeartBeat) platform::log("TcpClient: send {}", name);
    const bool locks = lock && !name.empty();
    if (locks && listenSndMsg.contains(name)) {
        platform::log("!!!!!!! msg is locking.... {}", name);
        return;
    }
    // Returns before a lock is taken; otherwise the overlay would wait for the answer to a message
    // that was not sent.
    if (isClose()) return;
    socketObj->send(message);
    if (!locks) return;
    listenSndMsg[name] = {time_util::getUnixTime(), lockSeconds};
    host_.showLoading(Overlay::MSG, name);
}

void TcpClient::regist(const std::string& name, MsgHandler handler, std::vector<std::string> unlocks) {
    listenRcvMsg[name] = std::move(unlocks);
    codec_.regist(name, lifetime_.guard(std::move(handler)));
}

void TcpClient::rcvUnLock(const std::string& name) {
    if (name != kHeartBeatAnswer) platform::log("TcpClient: received {}", name);
    const auto answered = listenRcvMsg.find(name);
    if (answered == listenRcvMsg.end()) return;
    // Runs over a copy, because `unlock` calls the host, and a handler registered from there could
    // change the list.
    for (const std::string& sent : std::vector(answered->second)) unlock(sent);
}

void TcpClient::releaseOldLocks() {
    const std::int64_t now = time_util::getUnixTime();
    // The copy is needed: `unlock` erases from the map that is being walked.
    for (const auto& [name, lock] : std::map(listenSndMsg)) {
        // A lock of 3 seconds taken at 100 still holds at 103 and goes at the first run from 104
        // on.
        if (lock.seconds != 0 && now - lock.takenAt > lock.seconds) unlock(name);
    }
}

void TcpClient::unlock(const std::string& name) {
    if (listenSndMsg.erase(name) > 0) host_.hideLoading(Overlay::MSG, name);
}

void TcpClient::heartBeat() {
    if (isReconnecting) return;
    // `sendHearBeatTime` is still that of the previous beat. The limit is 12 * 5000 = 60000 ms:
    // with the last answer at 10000, a beat sent at 70000 passes and one sent at 75000 means a
    // loss.
    if (sendHearBeatTime - recvHearBeatTime > HEART_BEAT_OFF_COUNT * HEART_BEAT_TIME_MS) return onSocketOff();
    sendHearBeatTime = time_util::getTime();
    const TcpCodec::Packet beat = codec_.encodeHeartBeat(sendHearBeatTime);
    send(beat.bytes, beat.name);
}

void TcpClient::heart_beat_s2c(const ServerMsg& message) {
    recvHearBeatTime = time_util::getTime();
    host_.onQueryTimeRecv(message.number("time"), message.number("stime"), recvHearBeatTime);
}

void TcpClient::user_reconnect_s2c() {
    host_.onNetWorkReConnect();
}

void TcpClient::user_exit_s2c(const ServerMsg& message) {
    host_.showServerKick(message.number("errno"));
}

}  // namespace app
