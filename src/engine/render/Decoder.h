// Decodes one picture file on a thread of its own, into strips that are ready for the renderer. It touches
// nothing but the file, and pauses while it is far ahead of whoever takes the strips.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Bitmap.h"

namespace engine {

class Decoder {
public:
    // Premultiplied.
    struct Strip {
        Bitmap pixels;
        int top = 0;
    };

    // Held at that many eighths of the file's size, from half to whole.
    Decoder(std::string fullPath, PixelSize fileSize, int eighths);
    ~Decoder();

    // The next strip from the top. Nothing at the end, or when none is ready and it may not wait.
    std::optional<Strip> take(bool wait);
    // Whether the last strip has been taken.
    bool hasEnded() const;
    // Once it has ended: why the strips were not the whole picture, if they were not.
    std::optional<std::string> failure() const;

private:
    // False once nobody wants it any more.
    bool offer(Strip strip);
    void finish(std::optional<std::string> failure);

    // These are guarded by a lock that all decoders share, since they share a limit.
    std::deque<Strip> strips_;
    bool finished_ = false;
    bool abandoned_ = false;
    // Once a frame has waited for it.
    bool awaited_ = false;
    std::optional<std::string> failure_;
    // Last, so that all it uses is there before it starts and until it has been joined.
    std::jthread thread_;
};

}  // namespace engine
