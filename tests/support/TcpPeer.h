// The server's end of a TCP connection on 127.0.0.1, worked by the test itself. Left alone, it is a server
// that lets clients connect and never says a word.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "platform/Descriptor.h"

class TcpPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    TcpPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(listener_.get(), generic, size) != 0 || ::listen(listener_.get(), SOMAXCONN) != 0 ||
            ::getsockname(listener_.get(), generic, &size) != 0) {
            throw std::runtime_error("Cannot listen on the loopback interface");
        }
        port_ = ntohs(address.sin_port);
    }

    int port() const { return port_; }
    std::string url() const { return std::string("http://") + kHost + ":" + std::to_string(port_) + "/"; }

    // Takes the next client that is waiting, in place of the last, and says whether there was one.
    bool accept() {
        auto next = std::make_unique<platform::Descriptor>(
            ::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!next->isOpen()) return false;
        const int on = 1;
        ::setsockopt(next->get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        client_ = std::move(next);
        heard_.clear();
        return true;
    }

    void say(std::string_view bytes) const {
        ::send(client_->get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    void hangUp() { client_.reset(); }

    // Everything this client has sent so far.
    const std::string& heard() {
        std::array<char, 65536> block;
        ssize_t count = 0;
        while (client_ && (count = ::recv(client_->get(), block.data(), block.size(), MSG_DONTWAIT)) > 0) {
            heard_.append(block.data(), static_cast<std::size_t>(count));
        }
        return heard_;
    }

private:
    platform::Descriptor listener_{::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    std::unique_ptr<platform::Descriptor> client_;
    int port_ = 0;
    std::string heard_;
};
