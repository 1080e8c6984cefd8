// The window and its drawing surface, and the input that arrives through it. An offscreen window draws
// the same pictures with no display; it creates its renderer only when something is first painted.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct WindowOptions {
    bool offscreen = false;
    // Zero: the largest portrait window that fits the display.
    PixelSize size;
    std::string title;
    // A full path; may be empty.
    std::string iconPath;
};

struct InputEvent {
    enum class Kind { Down, Move, Up, BackKey, Text, Backspace, Minimised, Restored, SurfaceLost, Quit };
    Kind kind;
    // For the mouse: 0 to 1 across the picture, from its lower left corner.
    float x = 0;
    float y = 0;
    std::string text;
};

class Window {
public:
    // Throws StartError when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    bool isOffscreen() const;
    // The shape that the picture keeps when the window is resized.
    PixelSize initialSize() const;
    // The pixels that the picture covers now, without the bars around it.
    PixelSize pictureSize() const;

    SDL_Renderer* renderer();
    // Clears the surface and sets the viewport to the picture.
    void beginFrame();
    void present();

    // The events since the last call. Waits up to `timeout` seconds for the first one.
    std::vector<InputEvent> pollEvents(double timeout = 0);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
