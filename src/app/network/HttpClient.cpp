/*
 * Works through the message queue as a state machine that Update and dispatch step. SendMsg
 * encodes a message, and updateSend posts the first job when IDLE. The callback stores the answer,
 * awaitAnswer moves it into m_dataBuff and goes to WAIT, and dispatch gives the serial to the
 * manager, which returns through onResponseMsg to remove the job, and the body to the codec. A
 * time-out also ends in WAIT but keeps the job for reTrySend. WAIT has no time-out of its own, so
 * something must lead on from it.
 */
#include "app/network/HttpClient.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/GameStart.h"
#include "app/Global.h"
#include "app/network/NetworkManager.h"
#include "app/utils/string_util.h"
#include "app/utils/time_util.h"
#include "app/utils/userdata_util.h"
#include "platform/Crypto.h"
#include "platform/Log.h"

namespace app {
namespace {

constexpr std::string_view kRequestTimeKey = "DEVICE_REQUEST_TIME";
// A session that is refused this soon after it was used has been taken over by another device.
constexpr std::int64_t kFreshSession = 300;

constexpr int kSessionRefused = 401;
constexpr int kSessionExpired = 402;

// 0 unless the text begins with a number.
std::int64_t leadingNumber(std::string_view text) {
    std::int64_t number = 0;
    // On failure from_chars leaves the number untouched, so a value too large for 64 bits also
    // gives 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool wasSessionJustUsed() {
    return leadingNumber(userdata_util::get_str(kRequestTimeKey)) > time_util::getUnixTime() - kFreshSession;
}

}  // namespace

std::string HttpServerConf::url() const {
    return fmt::format("{}://{}:{}{}", isSSL ? "https" : "http", serverIp, serverPort, path);
}

std::int64_t serialOfAnswer(std::string_view headers) {
    // Without the name the inner search gives npos, and a search from there finds nothing either,
    // so the result is 0.
    const std::size_t digits =
        headers.find_first_of("0123456789", string_util::upper(headers).find("SERIAL:"));
    return digits == std::string_view::npos ? 0 : leadingNumber(headers.substr(digits));
}

std::int64_t HttpClient::genSn() {
    // Serials run from 2 to 2147483648 and then begin at 2 again. 0 is never handed out, because
    // it stands for an answer without a serial.
    if (m_sn > std::numeric_limits<int>::max()) m_sn = 1;
    return ++m_sn;
}

void HttpClient::SendMsg(std::int64_t sn, ServerMsg message, std::optional<HttpServerConf> server) {
    msgid = message.msgid;
    const bool needWaitting = std::exchange(message.needWaitting, false);
    m_msgSendList.push_back(
        {sn, codec_.encode(message, SessionData::CONTENT_TYPE), std::move(server), needWaitting});
    createKey();
    updateSend();
}

bool HttpClient::isQueued(int id) const {
    return std::ranges::any_of(m_msgSendList, [&](const HttpJob& job) {
        // A job keeps only the encoded bytes, so each one is decoded to find its id. The message
        // in flight counts too, as it is still in the queue.
        return std::ranges::count(codec_.decode(job.p_data), std::optional(id), &ServerMsg::msgid) > 0;
    });
}

void HttpClient::reset() {
    removeAllMsgQueue();
    dropRequest();
    m_recvData.reset();
    recv_sn = 0;
    // Has to come last, since dropRequest leaves WAIT, in which nothing is posted.
    m_statu = Status::IDLE;
}

void HttpClient::createKey() {
    m_key_time = std::to_string(time_util::getUnixTime());
    // The time is part of the signed text and is posted beside the sign, so the two must be
    // renewed together.
    m_sign = platform::md5(manager_.session.sessionid + manager_.session.secretKey + m_key_time);
}

void HttpClient::updateSend() {
    // SENDING and WAIT both turn back here, which keeps a second message from leaving before the
    // first is accepted.
    if (m_statu != Status::IDLE || m_msgSendList.empty()) return;
    const HttpJob& job = m_msgSendList.front();
    if (msgid && (job.needWaitting || host_.waitsWhenSent(*msgid))) showWaitLayer();
    if (!job.p_http) {
        platform::log("==============================ERROR http info can not be nil");
        return;
    }

    SetHttpServer(*job.p_http);
    userdata_util::save_str(kRequestTimeKey, std::to_string(time_util::getUnixTime()));
    m_curWWW.start(
        requestFor(job), [this](platform::HttpResponse response) { sendCallBack(std::move(response)); },
        TIME_OUT);
    sentSn_ = job.p_sn;
    m_wwwTime = 0;
    // Clears what an earlier request left, so that awaitAnswer cannot take it for the new answer.
    // The callback must therefore not run inside start, or its answer would be lost here.
    m_recvData.reset();
    m_statu = Status::SENDING;
}

platform::HttpRequest HttpClient::requestFor(const HttpJob& job) const {
    platform::HttpRequest request{
        .url = server_.url(),
        .body = job.p_data,
        .headers = {{"Content-Type", "application/octet-stream"},
                    {"serial", std::to_string(job.p_sn)},
                    {"c-version", userdata_util::get_str(Global.config.USERDATA_KEY_STR_LOCAL_BIG_VERSION)},
                    {"opentype", host_.openType()},
                    {"sign", m_sign},
                    {"t", m_key_time}}};
    const std::string& sessionId = manager_.session.sessionid;
    if (!sessionId.empty()) request.headers.emplace_back("session-id", sessionId);
    return request;
}

// A failure that is not handled here is left to the time-out, which keeps the retries apart.
void HttpClient::sendCallBack(platform::HttpResponse response) {
    // Any HTTP status shows that the server was reached. This comes before the branches, because
    // the maintenance one may set the state again.
    if (response.status != 0) manager_.curSeverState = NetworkManager::ServerState::None;
    if (response.isOk()) {
        // Only stored here. The handlers run later from dispatch, not inside the callback of the
        // request.
        m_recvData = std::move(response.body);
        recv_sn = serialOfAnswer(response.headers);
    } else if (response.status == kSessionRefused && wasSessionJustUsed()) {
        showAlreadyDialog();
    } else if (response.status == kSessionRefused || response.status == kSessionExpired) {
        showReconnectDialog();
    } else if (response.status == NetworkManager::kMaintenance) {
        // Halts the queue without a time-out, until the manager's reTrySend, for instance when the
        // app returns to the foreground.
        m_statu = Status::WAIT;
        manager_.onHttpRequestResult(response.status);
    } else {
        platform::log("POST SN:{} error:{} {}", sentSn_,
                      response.status != 0 ? response.status : response.errorCode, response.errorMessage);
    }
}

void HttpClient::Update() {
    if (m_statu == Status::SENDING) {
        awaitAnswer();
    } else if (m_msgSendList.empty()) {
        heartBeat();
    } else {
        updateSend();
    }
}

void HttpClient::awaitAnswer() {
    // Tests the optional and not the text, so an empty body counts as an answer.
    if (m_recvData) {
        MsgRead(*m_recvData);
        m_recvData.reset();
        // Called here for the change to WAIT, in which the dispatch that follows Update can accept
        // the serial.
        dropRequest();
    } else if (++m_wwwTime > TIME_OUT) {
        // Reached on the eleventh tick, after the request's own limit of ten seconds. The request
        // is dropped before the error is reported, because reTrySend acts only in WAIT.
        platform::log("POST SN:{} TimeOut", sentSn_);
        dropRequest();
        manager_.onHttpRequestError();
    }
}

void HttpClient::dropRequest() {
    m_statu = Status::WAIT;
    m_curWWW.cancel();
    closeWaitLayer();
}

void HttpClient::dispatch() {
    // Also an answer without a body accepts the message that it names.
    if (recv_sn != 0 && m_statu == Status::WAIT) manager_.responseMsg(recv_sn);
    // The buffer is emptied before each call, so what a handler adds through MsgRead gets a round
    // of its own.
    for (std::string body = m_dataBuff.getJsonBuf(); !body.empty(); body = m_dataBuff.getJsonBuf()) {
        codec_.process(body);
    }
}

void HttpClient::onResponseMsg(std::int64_t sn) {
    if (m_statu != Status::WAIT || sn == 0) return;
    // A serial that matches no job removes nothing, yet the state still becomes IDLE, and the
    // first message is posted again.
    std::erase_if(m_msgSendList, [sn](const HttpJob& job) { return job.p_sn == sn; });
    m_statu = Status::IDLE;
    recv_sn = 0;
}

void HttpClient::reTrySend() {
    if (m_statu != Status::WAIT) return;
    // The job was never removed, so the next Update posts it again under the same serial.
    m_statu = Status::IDLE;
    if (msgid && host_.waitsWhenRetried(*msgid)) showWaitLayer();
}

std::optional<std::string> HttpClient::MsgWriter(const std::vector<ServerMsg>& messages) const {
    std::vector<std::string> bodies;
    bodies.reserve(messages.size());
    for (const ServerMsg& message : messages) {
        bodies.push_back(codec_.encode(message, SessionData::CONTENT_TYPE));
    }
    return encodeBatch(bodies);
}

void HttpClient::SetServerInfo(std::string serverId, std::string roleId, std::string uid) {
    m_serverId = std::move(serverId);
    m_roleId = std::move(roleId);
    m_uid = std::move(uid);
}

void HttpClient::loginCallback() {
    platform::log("HttpClient: logged in");
}

void HttpClient::showWaitLayer() {
    if (!m_waitLayer) m_waitLayer = host_.createWaitLayer();
}

void HttpClient::closeWaitLayer() {
    if (m_waitLayer) m_waitLayer->removeFromParent();
    m_waitLayer = {};
    // A dialog that is to stay must be opened after this call, as awaitAnswer does by dropping the
    // request before it reports the error.
    host_.clearDialogs();
}

void HttpClient::showAlreadyDialog() {
    // Stops the tick count of awaitAnswer, so no time-out comes up while the player decides.
    m_statu = Status::WAIT;
    const auto playOn = [this] {
        dropRequest();
        host_.enterGameScene();
        // Goes on as after a lost request: the manager either retries the message or asks the
        // player.
        manager_.onHttpRequestError();
    };
    host_.showAlreadyLoggedDialog({.yesFun = GameStart::restart, .noFun = lifetime_.guard(playOn)});
}

void HttpClient::showReconnectDialog() {
    m_statu = Status::WAIT;
    host_.showDialog({.yesFun = GameStart::restart});
}

}  // namespace app
