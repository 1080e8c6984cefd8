// Turns a recorded canvas into pixels, on the window or in a texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Frame.h"

namespace platform {
class Window;
}

namespace engine {

class Canvas;
class Node;

// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Color at(int x, int y) const;
    bool savePng(const std::string& path) const;
};

class Painter {
public:
    Painter(platform::Window& window, Size screenSize);
    ~Painter();

    float pixelsPerUnit() const;

    // Paints onto the window's surface, without presenting it.
    void paint(const Canvas& canvas);
    // What was painted last.
    Bitmap readPixels();

    // The node as it looks on the screen now, blurred, as a picture of the whole screen.
    FramePtr blur(const Node& node);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
