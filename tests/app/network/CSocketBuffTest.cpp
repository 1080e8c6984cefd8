/*
 * Checks how messages are packed into length-prefixed frames, and how CSocketBuff, fed pieces of
 * any size, gives them back one per getPacket call.
 */
#include <gtest/gtest.h>

#include "app/network/CSocketBuff.h"
#include "support/Archives.h"
#include "support/LogCapture.h"

namespace {

using namespace std::string_literals;

// Sets the byte after the length head, which says how the body is to be read: 1 is deflated, 0 and
// 2 are delivered as they stand.
std::string frame(char flag, const std::string& body) {
    std::string bytes = app::encodeFrame(body).value();
    bytes[app::PACKET_HEAD_LENGTH] = flag;
    return bytes;
}

TEST(Frames, AreBigEndianAndNeverWrapAround) {
    // The length counts the flag byte too, so 257 characters give 258, or 0x0102. With 65,534 the
    // two bytes are full, and one more is refused.
    EXPECT_EQ(app::encodeFrame(std::string(257, 'x')).value().substr(0, 4), "\x01\x02\0x"s);
    EXPECT_EQ(app::encodeFrame(std::string(65'534, 'x')).value().substr(0, 2), "\xff\xff");
    EXPECT_EQ(app::encodeFrame(std::string(65'535, 'x')), std::nullopt);
    EXPECT_EQ(app::encodeBatch({"x", ""}), "\0\2\0\2\0x\0\1\0"s);
    EXPECT_EQ(app::encodeBatch({"x", std::string(65'535, 'x')}), std::nullopt);
}

TEST(Frames, ComeOutWholeHoweverTheStreamIsCut) {
    const std::string longOne(400, 'w');
    // The bare "\0\0" is a frame of length 0 and yields no message, whereas an empty body still
    // has its flag, so its length is 1 and it yields "".
    const std::string stream =
        frame(0, "plain") + "\0\0"s + frame(1, deflated("packed")) + frame(0, "") + frame(2, longOne);
    for (const std::size_t step : {1, 2, 7, 1000}) {
        app::CSocketBuff buffer;
        std::vector<std::string> messages;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            buffer.addReadBuf(stream.substr(at, step));
            while (const auto message = buffer.getPacket()) messages.push_back(*message);
        }
        EXPECT_EQ(messages, (std::vector<std::string>{"plain", "packed", "", longOne})) << step;
        EXPECT_EQ(buffer.getReadBuf(), "");
    }
}

TEST(Frames, OneThatDoesNotInflateOrIsABombCostsOnlyItself) {
    const LogCapture log;
    for (const std::string& body : {"garbage"s, deflated(std::string(app::kLongestInflatedBody + 1, '\0'))}) {
        app::CSocketBuff buffer;
        buffer.addReadBuf(frame(1, body) + frame(0, "next"));
        // A nullopt here does not mean that the buffer is drained: the bad frame is consumed, and
        // the next call carries on behind it.
        EXPECT_EQ(buffer.getPacket(), std::nullopt);
        EXPECT_EQ(buffer.getPacket(), "next");
    }
}

}  // namespace
