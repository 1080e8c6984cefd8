// What the HTTP message layer needs from the game that uses it: its protocol, its screens, its servers and
// its session.
#pragma once

#include <string>
#include <vector>

#include "app/define/DialogParams.h"
#include "app/network/ServerMsg.h"

namespace engine {
class Node;
}

namespace app {

struct HttpServerConf {
    bool isSSL = true;
    std::string serverIp;
    int serverPort = 0;
    std::string path;

    std::string url() const;
};

// Filled in by whoever logs in. None of it is ever logged or stored.
struct SessionData {
    static constexpr int CONTENT_TYPE = 106;

    // Empty without a session.
    std::string sessionid;
    std::string secretKey;
    std::string loginTime;
};

class HttpCodec {
public:
    virtual ~HttpCodec() = default;

    virtual std::string encode(const ServerMsg& message, int contentType) = 0;
    // Reads back what `encode` made.
    virtual std::vector<ServerMsg> decode(const std::string& bytes) = 0;
    // Decodes an answer, and runs the handler of each message in it.
    virtual void process(const std::string& body) = 0;
    virtual void addProcessor(const std::string& name, MsgHandler handler) = 0;
};

class HttpHost {
public:
    virtual ~HttpHost() = default;

    // How the player has logged in.
    virtual std::string openType() const = 0;
    // Whether messages of that id show the waiting overlay when they are sent, and when they are retried.
    virtual bool waitsWhenSent(int msgid) const = 0;
    virtual bool waitsWhenRetried(int msgid) const = 0;

    virtual void showDialog(const DialogParams& params) = 0;
    virtual void showAlreadyLoggedDialog(const DialogParams& params) = 0;
    virtual void clearDialogs() = 0;
    // Adds the waiting overlay to the scene; the layer removes it.
    virtual engine::Node& createWaitLayer() = 0;
    virtual void openTips(int kind) = 0;

    virtual void enterGameScene() = 0;
    virtual void onNetworkMissing() = 0;
};

}  // namespace app
