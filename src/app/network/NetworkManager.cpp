/*
 * Stands between the game and the HTTP queue: it decides which messages go out, records each
 * serial with its lock flag, and chooses what follows a failure. StartHttpServer creates the
 * client and the job that drives it; before that, sending or setting an address does nothing. The
 * client reports back through responseMsg, onHttpRequestError and onHttpRequestResult.
 * m_recordList mirrors the client's queue by serial, so both must be emptied together.
 */
#include "app/network/NetworkManager.h"

#include <algorithm>
#include <array>

#include "app/GameStart.h"
#include "app/Global.h"
#include "app/base/EnterScene.h"
#include "app/manager/SceneManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/network/HttpClient.h"
#include "app/network/Statistics.h"
#include "platform/Log.h"

namespace app {
namespace {

// The ids of the messages of which one in the queue is enough.
constexpr std::array kSingleMessages{37, 199, 253, 43, 190, 400, 430, 10};
constexpr std::int64_t kTickMs = 1000;
constexpr std::int64_t kTcpCheckMs = 5000;
constexpr int kMaintenanceTips = 2;

}  // namespace

NetworkManager::NetworkManager(HttpCodec& codec, HttpHost& host, Statistics& statistics)
    : codec_(codec), host_(host), statistics_(statistics) {
    AddHandler("user_request_info_s2c",
               [this](const ServerMsg& message) { recv_user_request_info_s2c(message); });
    AddHandler("user_exit_s2c", [](const ServerMsg&) { user_exit_s2c(); });
    Director::get().events().addListener(lifetime_, engine::kEnterForegroundEvent,
                                         [this] { onEnterForeground(); });
}

// Defined here, where HttpClient is a complete type, which unique_ptr needs to delete it.
NetworkManager::~NetworkManager() = default;

void NetworkManager::StartHttpServer() {
    if (m_http_client) {
        platform::log("duplicate Start Http!");
        return;
    }
    m_http_client = std::make_unique<HttpClient>(*this, codec_, host_);
    StartTimer();
}

void NetworkManager::StartTimer() {
    // A second tick job beside the first would make the client's time-out, which is counted in
    // ticks, run out in half the time.
    StopTimer();
    SchedulerManager& scheduler = *Global.schedulerMgr;
    scheduler.registerJob(
        jobs_, [this](double, std::int64_t) { onUpdate(); }, kTickMs);
    scheduler.registerJob(
        jobs_, [this](double, std::int64_t) { onTcpCheck(); }, kTcpCheckMs, /*isForever=*/true,
        /*notpause=*/true);
}

void NetworkManager::onUpdate() {
    if (!m_http_client) return;
    // Update goes first, so an answer that it takes in is accepted and handled by dispatch in the
    // same tick.
    m_http_client->Update();
    m_http_client->dispatch();
}

void NetworkManager::Logout() {
    session.sessionid.clear();
    m_recordList.clear();
    // A full reset also ends the request in flight, so its answer cannot arrive after the logout.
    if (m_http_client) m_http_client->reset();
}

void NetworkManager::SetHttpServer(bool isSSL, std::string host, int port, std::string path) {
    // The address is kept in the client alone, so one that is set before StartHttpServer is lost.
    if (m_http_client) m_http_client->SetHttpServer({isSSL, std::move(host), port, std::move(path)});
}

std::optional<HttpServerConf> NetworkManager::currentServer() const {
    if (!m_http_client) return std::nullopt;
    return m_http_client->server();
}

void NetworkManager::SetServerInfo(std::string serverId, std::string roleId, std::string uid) {
    if (m_http_client) m_http_client->SetServerInfo(std::move(serverId), std::move(roleId), std::move(uid));
}

void NetworkManager::AddHandler(const std::string& name, MsgHandler handler) {
    // The codec is only referred to and may outlive this manager, so the guard ties the handler to
    // the manager's lifetime.
    codec_.addProcessor(name, lifetime_.guard(std::move(handler)));
}

void NetworkManager::SendMsg(ServerMsg message, bool isLock, std::optional<HttpServerConf> server) {
    // The message is dropped silently, and the caller gets no sign of it.
    if (Global.gameState != GLOBAL_GAME_STATE::GAMING || !m_http_client) return;
    const std::optional<int> id = message.msgid;
    if (id && std::ranges::count(kSingleMessages, *id) > 0 && m_http_client->isQueued(*id)) return;

    const std::int64_t sn = m_http_client->genSn();
    // The test matters once genSn has started over and may repeat a serial that is still recorded.
    if (std::ranges::count(m_recordList, sn, &WaitMsg::p_sn) == 0) m_recordList.push_back({sn, isLock});
    m_http_client->SendMsg(sn, std::move(message), std::move(server));
}

void NetworkManager::removeAllMsgQueue() {
    // A locking record left behind would turn each later failure into the reconnect dialog.
    m_recordList.clear();
    if (m_http_client) m_http_client->removeAllMsgQueue();
}

void NetworkManager::responseMsg(std::int64_t sn) {
    if (m_http_client) m_http_client->onResponseMsg(sn);
    std::erase_if(m_recordList, [sn](const WaitMsg& record) { return record.p_sn == sn; });
}

void NetworkManager::onHttpRequestError() {
    // One locking message anywhere in the queue is enough, even if another one failed. Without
    // one, the failed message is retried without asking.
    if (std::ranges::any_of(m_recordList, &WaitMsg::p_islock)) {
        showReconnectDialog();
        host_.onNetworkMissing();
    } else if (m_http_client) {
        m_http_client->reTrySend();
    }
}

void NetworkManager::onHttpRequestResult(int status) {
    if (status != kMaintenance) return;
    if (Global.sceneMgr->getCurSceneName() != EnterScene::kName) return GameStart::restart();
    host_.openTips(kMaintenanceTips);
    // onEnterForeground reads this to try again when the player comes back to the app.
    curSeverState = ServerState::Maintain;
    if (m_http_client) m_http_client->closeWaitLayer();
}

void NetworkManager::reTrySend() {
    if (m_http_client) m_http_client->reTrySend();
    statistics_.login(1);
}

void NetworkManager::onEnterForeground() {
    if (curSeverState == ServerState::Maintain) reTrySend();
}

void NetworkManager::showReconnectDialog() {
    // Behind the dialog the queue rests in WAIT, and yes leads on to the same message again.
    host_.showDialog({.yesFun = lifetime_.guard([this] { reTrySend(); }), .noFun = GameStart::exit});
}

void NetworkManager::user_exit_s2c() {
    // From now on SendMsg drops new messages, while those already queued are still posted.
    Global.gameState = GLOBAL_GAME_STATE::ERROR;
}

}  // namespace app
