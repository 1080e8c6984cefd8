// Turns a recorded canvas into pixels, on the window or in a texture.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Frame.h"

namespace engine {

class Canvas;
class Device;
class GlyphAtlas;
class Node;

class Painter {
public:
    Painter(platform::Window& window, Size screenSize);
    ~Painter();

    float pixelsPerUnit() const;

    // Clears and paints the window's surface, without presenting it.
    void paint(const Canvas& canvas);
    // The same for a frame that is recorded now, on a canvas that is reused from frame to frame.
    void paintFrame(const std::function<void(Canvas&)>& record);
    // What was painted last.
    Bitmap readPixels();
    // Waits until the graphics card has done all that it was given.
    void finish();

    // The node as it looks on the screen now, blurred, as a picture of the whole screen. The work is done
    // when that is first painted, and so not in the frame that builds the pop-up.
    FramePtr blur(const Node& node);
    // The graphics driver compiles its shaders for a blur at the first one; this lets it do so now.
    void rehearseBlur(const Node& node);

    // After the renderer has lost its textures: each is made again when it is next painted.
    void recoverSurface();

    Device& device();
    GlyphAtlas& glyphs();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
