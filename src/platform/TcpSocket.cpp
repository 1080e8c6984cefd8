/*
 * Moves a TCP connection along in small steps, taken when the caller polls, so that no call waits
 * for the network. A numeric address is tried at once, while a name is first looked up on another
 * thread. Each poll collects the addresses, checks a pending connect, writes what is queued and
 * then reads, as far as the state allows. An address that fails leads to the next, and the socket
 * is Closed when none is left.
 */
#include "platform/TcpSocket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr std::size_t kReadSize = std::size_t{16} * 1024;

// Null when there are none.
std::shared_ptr<addrinfo> resolve(const std::string& host, int port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
    return {found, ::freeaddrinfo};
}

// Reads errno, so it must directly follow the call that failed.
bool wouldWait() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

// With AI_NUMERICHOST a name fails at once instead of being looked up, and so falls through to the
// thread.
TcpSocket::TcpSocket(const std::string& host, int port) : addresses_(resolve(host, port, AI_NUMERICHOST)) {
    if (addresses_) {
        connectTo(addresses_.get());
        return;
    }
    // A lookup cannot be interrupted, so its thread is left to end by itself.
    std::packaged_task<Addresses()> lookup([host, port] { return resolve(host, port, 0); });
    // The future of a packaged_task does not block when it is destroyed, so the socket may go
    // while the lookup still runs.
    lookup_ = lookup.get_future();
    std::thread(std::move(lookup)).detach();
}

void TcpSocket::send(std::string_view bytes) {
    if (unsent_.size() + bytes.size() > kMostUnsent) state_ = State::Closed;
    if (isClosed()) return;
    unsent_ += bytes;
    if (state_ == State::Open) flush();
}

std::string TcpSocket::poll(std::size_t most) {
    if (state_ == State::Resolving) takeAddresses();
    if (state_ == State::Connecting) checkConnected();
    if (state_ != State::Open) return {};
    flush();
    return read(most);
}

void TcpSocket::takeAddresses() {
    if (lookup_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // A failed lookup gives null here, which connectTo() turns into Closed.
    addresses_ = lookup_.get();
    connectTo(addresses_.get());
}

void TcpSocket::connectTo(const addrinfo* address) {
    for (; address != nullptr; address = address->ai_next) {
        socket_ = std::make_unique<Descriptor>(
            ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (!socket_->isOpen()) continue;
        // Messages are small, and each is wanted at once.
        const int on = 1;
        ::setsockopt(socket_->get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(socket_->get(), address->ai_addr, address->ai_addrlen) == 0 || errno == EINPROGRESS) {
            // Points into the list that addresses_ owns, which must therefore live as long as
            // attempts may follow.
            next_ = address->ai_next;
            state_ = State::Connecting;
            return;
        }
    }
    state_ = State::Closed;
}

void TcpSocket::checkConnected() {
    pollfd ready{.fd = socket_->get(), .events = POLLOUT};
    if (::poll(&ready, 1, 0) <= 0) return;
    if ((ready.revents & POLLERR) == 0) {
        state_ = State::Open;
    } else {
        connectTo(next_);
    }
}

void TcpSocket::flush() {
    if (unsent_.empty()) return;
    const ssize_t sent = ::send(socket_->get(), unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
        unsent_.erase(0, static_cast<std::size_t>(sent));
    } else if (!wouldWait()) {
        // The peer is gone. Reading finds that out, after whatever it had still sent.
        unsent_.clear();
    }
}

std::string TcpSocket::read(std::size_t most) {
    std::string bytes;
    std::array<char, kReadSize> block;
    while (bytes.size() < most) {
        // With `most` at 20000, the first call asks for 16384 bytes and the second for at most
        // 3616.
        const ssize_t count =
            ::recv(socket_->get(), block.data(), std::min(kReadSize, most - bytes.size()), 0);
        if (count <= 0) {
            // Bytes gathered earlier in the loop are still returned by this last read.
            if (count == 0 || !wouldWait()) state_ = State::Closed;
            break;
        }
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace platform
