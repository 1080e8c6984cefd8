// A TCP connection that never waits: not for the name of its host, not to connect, not to read or write.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Descriptor.h"

struct addrinfo;

namespace platform {

class TcpSocket {
public:
    // A peer that leaves more than this unread counts as gone.
    static constexpr std::size_t kMostUnsent = std::size_t{16} << 20;

    // Begins to connect, trying each of the host's addresses in turn.
    TcpSocket(const std::string& host, int port);

    // What the system does not take at once is kept, and written by later polls.
    void send(std::string_view bytes);
    // Moves the connection along, and gives up to `most` of the bytes that have arrived.
    std::string poll(std::size_t most);
    // The connection could not be made, or has ended and its last byte has been read.
    bool isClosed() const { return state_ == State::Closed; }

private:
    enum class State { Resolving, Connecting, Open, Closed };
    using Addresses = std::shared_ptr<addrinfo>;

    void takeAddresses();
    void connectTo(const addrinfo* address);
    void checkConnected();
    void flush();
    std::string read(std::size_t most);

    State state_ = State::Resolving;
    std::future<Addresses> lookup_;
    Addresses addresses_;
    // The one of `addresses_` to try next.
    const addrinfo* next_ = nullptr;
    std::unique_ptr<Descriptor> socket_;
    std::string unsent_;
};

}  // namespace platform
