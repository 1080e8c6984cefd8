/*
 * Wraps messages into frames for sending, and cuts received bytes back into messages. addReadBuf
 * appends, cutFrame moves cut_ past one whole frame, and getPacket strips its flag and inflates
 * the rest if need be. The views from cutFrame point into readBuf, so they must be used before the
 * next addReadBuf.
 */
#include "app/network/CSocketBuff.h"

#include <cstdint>
#include <limits>

#include "platform/Archive.h"
#include "platform/Log.h"

namespace app {
namespace {

constexpr char kPlain = 0;
constexpr char kCompressed = 1;

std::string encode_uint16(std::size_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::size_t decode_uint16(std::string_view bytes) {
    // The bytes 0x01 0x2C give 300. The casts keep a byte from 0x80 upwards from turning negative
    // where char is signed.
    return std::size_t{static_cast<unsigned char>(bytes[0])} << 8 | static_cast<unsigned char>(bytes[1]);
}

}  // namespace

std::optional<std::string> encodeFrame(std::string_view body) {
    if (body.size() > kLongestFrameBody) return std::nullopt;
    // The length counts the flag as well: a body of 5 bytes is sent behind 00 06 00.
    return (encode_uint16(body.size() + 1) + kPlain).append(body);
}

std::optional<std::string> encodeBatch(const std::vector<std::string>& bodies) {
    if (bodies.size() > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    std::string batch = encode_uint16(bodies.size());
    for (const std::string& body : bodies) {
        const std::optional<std::string> frame = encodeFrame(body);
        if (!frame) return std::nullopt;
        batch += *frame;
    }
    return batch;
}

void CSocketBuff::addReadBuf(std::string_view bytes) {
    // cut_ returns to 0 together with the erasing; otherwise getReadBuf would skip unread bytes.
    readBuf.erase(0, std::exchange(cut_, 0));
    readBuf += bytes;
}

std::optional<std::string> CSocketBuff::getPacket() {
    while (const std::optional<std::string_view> frame = cutFrame()) {
        // Without even a flag it holds no message.
        if (frame->empty()) continue;
        const std::string_view body = frame->substr(1);
        if (frame->front() == kCompressed) return unzipPacket(body);
        return std::string(body);
    }
    return std::nullopt;
}

std::optional<std::string_view> CSocketBuff::cutFrame() {
    const std::string_view bytes = getReadBuf();
    if (bytes.size() <= PACKET_HEAD_LENGTH) return std::nullopt;
    const std::size_t length = decode_uint16(bytes);
    // An incomplete frame leaves cut_ alone, so it is tried again once more bytes are in.
    if (bytes.size() < PACKET_HEAD_LENGTH + length) return std::nullopt;
    cut_ += PACKET_HEAD_LENGTH + length;
    return bytes.substr(PACKET_HEAD_LENGTH, length);
}

std::optional<std::string> CSocketBuff::unzipPacket(std::string_view body) {
    std::optional<std::string> message = platform::inflate(body, kLongestInflatedBody);
    if (!message) platform::log("unzipPacket err !!!!");
    return message;
}

}  // namespace app
