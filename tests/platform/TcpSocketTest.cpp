/*
 * Connects a socket to a local peer and checks that bytes arrive whole and in order, that a peer
 * hanging up is survived, and that a refused connection ends as closed. The socket makes progress
 * in poll, so the tests call it repeatedly until a condition holds.
 */
#include <gtest/gtest.h>

#include "platform/TcpSocket.h"
#include "support/Eventually.h"
#include "support/TcpPeer.h"

namespace {

using platform::TcpSocket;

constexpr std::size_t kPlenty = 1000;

bool connect(TcpSocket& socket, TcpPeer& peer) {
    return eventually([&] { return socket.poll(0).empty() && peer.accept(); });
}

TEST(TcpSocket, WhatTheSystemDoesNotTakeAtOnceArrivesLaterInOrder) {
    TcpPeer peer;
    TcpSocket socket("localhost", peer.port());
    ASSERT_TRUE(connect(socket, peer));

    std::string sent;
    // Twelve pieces of 1 MiB, each of a single letter, so a lost or swapped piece changes the
    // text.
    for (char letter = 'a'; letter <= 'l'; ++letter) {
        const std::string piece(std::size_t{1} << 20, letter);
        socket.send(piece);
        socket.poll(0);
        sent += piece;
    }
    ASSERT_TRUE(eventually([&] { return socket.poll(0).empty() && peer.heard().size() >= sent.size(); }));
    // Compared as a bool to keep 12 MiB out of a failure message.
    EXPECT_TRUE(peer.heard() == sent);
}

TEST(TcpSocket, WritingToAClosedPeerDoesNotKillTheGameOrLoseItsLastWords) {
    TcpPeer peer;
    TcpSocket socket(TcpPeer::kHost, peer.port());
    ASSERT_TRUE(connect(socket, peer));
    socket.poll(0);
    peer.say("bye");
    peer.hangUp();

    std::string heard;
    ASSERT_TRUE(eventually([&] {
        socket.send("anyone");
        socket.send("there?");
        heard += socket.poll(1);
        return socket.isClosed();
    }));
    EXPECT_EQ(heard, "bye");
}

TEST(TcpSocket, ARefusedConnectionEndsClosed) {
    TcpSocket socket(TcpPeer::kHost, 1);
    EXPECT_TRUE(eventually([&] { return socket.poll(kPlenty).empty() && socket.isClosed(); }));
}

}  // namespace
