// The byte buffers of a server channel, and the frame that wraps each message: a big-endian length of two
// bytes, then that many bytes, of which the first says whether the rest is compressed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

inline constexpr std::size_t PACKET_HEAD_LENGTH = 2;
inline constexpr std::size_t kLongestFrameBody = 65'534;
inline constexpr std::size_t kLongestInflatedBody = std::size_t{1} << 20;

// A plain frame; nothing for a body that is too long for one.
std::optional<std::string> encodeFrame(std::string_view body);
// The count of the bodies, then a frame for each; nothing when one is too long, or they are too many.
std::optional<std::string> encodeBatch(const std::vector<std::string>& bodies);

class CSocketBuff {
public:
    void addReadBuf(std::string_view bytes);
    void addWriteBuf(std::string_view bytes) { writeBuf += bytes; }
    void addJsonBuf(std::string_view bytes) { jsonBuf += bytes; }

    std::string_view getReadBuf() const { return std::string_view(readBuf).substr(cut_); }
    std::string_view getWriteBuf() const { return writeBuf; }
    // Empties the buffer.
    std::string getJsonBuf() { return std::exchange(jsonBuf, {}); }

    // The message of the next whole frame. Nothing when there is none yet, or when it cannot be inflated,
    // which drops that frame.
    std::optional<std::string> getPacket();
    static std::optional<std::string> unzipPacket(std::string_view body);

    void onClean() { *this = {}; }

private:
    std::optional<std::string_view> cutFrame();

    std::string readBuf;
    // How much of `readBuf` has been cut into frames. It is erased in one go, not frame by frame.
    std::size_t cut_ = 0;
    std::string writeBuf;
    std::string jsonBuf;
};

}  // namespace app
