/*
 * Opens an SDL window with its renderer, fits a picture of fixed shape into the middle of it and
 * turns SDL's events into the game's own. A window on a display is opened by the constructor, an
 * offscreen one by the first call of renderer(). Drawing and input both place the picture with
 * fitInto(), the one in pixels and the other in window points, so touches agree with what is shown
 * at any size. For each frame, beginFrame() comes before the drawing and present() after it.
 */
#include "platform/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Errors.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr PixelSize kPortrait{768, 1364};
constexpr int kSmallestSide = 160;
// Leaves room for the title bar, which the usable bounds of a display do not allow for.
constexpr double kShareOfDisplay = 0.92;

bool isSet(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && *value != '\0';
}

// Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
std::string displayDrivers() {
    // A driver that the user has chosen wins. Otherwise SDL tries the listed ones from left to
    // right.
    if (isSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Holds SDL's video subsystem open.
class Video {
public:
    // The hints are set before SDL_InitSubSystem, which picks the driver by them.
    explicit Video(bool offscreen) {
        const std::string drivers = offscreen ? "offscreen" : displayDrivers();
        // Override priority is needed because an SDL_VIDEODRIVER in the environment would beat a
        // plain hint, even for an offscreen window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        // SDL turns Ctrl+C into a quit event, for which nobody looks when there is no window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // A drag that leaves the window keeps sending its motion and its release while the button
        // is held.
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
        // The click that gives the window focus also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw StartError(fmt::format(
                "There is no display ({}): start the game from a desktop, or set DISPLAY.", SDL_GetError()));
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    // SDL counts the users of a subsystem, and a copy would give up a hold that it never took.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// The largest rectangle of that shape in the middle of the area.
SDL_Rect fitInto(PixelSize shape, PixelSize area) {
    // The smaller scale makes the whole shape fit. For 768x1364 in 1920x993 it is 0.728, from the
    // height, which gives 559x993 at x 680, y 0. The sides are at least 1, so touch() never
    // divides by zero.
    const double scale = std::min(static_cast<double>(area.width) / shape.width,
                                  static_cast<double>(area.height) / shape.height);
    const int width = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(shape.height * scale)));
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

PixelSize sizeForDisplay() {
    SDL_Rect usable;
    // Without usable bounds the window gets the full portrait size, whether or not that fits.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPortrait;
    const SDL_Rect fit = fitInto(kPortrait, {usable.w, static_cast<int>(usable.h * kShareOfDisplay)});
    return {fit.w, fit.h};
}

// Backspace repeats while it is held, but a held back key counts once, so that it does not leave
// several screens in a row.
std::optional<InputEvent> translateKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE) return InputEvent{Kind::Backspace};
    const bool isBack = code == SDLK_F5 || code == SDLK_ESCAPE || code == SDLK_AC_BACK;
    if (isBack && key.repeat == 0) return InputEvent{Kind::BackKey};
    return std::nullopt;
}

}  // namespace

// Members are destroyed from the last to the first: the renderer goes before its window, and both
// before the video subsystem that they need.
struct Window::Impl {
    WindowOptions options;
    std::optional<Video> video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    bool fingerDown = false;
    bool minimised = false;

    bool hasSize() const { return options.size.width > 0 && options.size.height > 0; }

    void open() {
        video.emplace(options.offscreen);
        // Comes after the video subsystem is up, since the display's bounds cannot be asked for
        // earlier.
        if (!hasSize()) options.size = sizeForDisplay();
        // The software renderer is tried only when the accelerated one, or its OpenGL window,
        // cannot be had.
        if (!create(SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED) && !create(0, SDL_RENDERER_SOFTWARE)) {
            throw StartError(fmt::format("Cannot open a window ({}): check the graphics driver and --size.",
                                         SDL_GetError()));
        }
        if (options.offscreen) return;
        SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
        setIcon();
        SDL_ShowWindow(window.get());
        SDL_StartTextInput();
    }

    // Hidden, so that an attempt that fails does not flash by.
    bool create(Uint32 windowFlags, Uint32 rendererFlags) {
        windowFlags |= SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // Drops the window of a failed attempt first, so that two never exist together.
        window.reset();
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.width, options.size.height, windowFlags));
        if (!window) return false;
        renderer.reset(SDL_CreateRenderer(window.get(), -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE));
        return renderer != nullptr;
    }

    // A missing icon is reported but does not stop the game.
    void setIcon() const {
        if (options.iconPath.empty()) return;
        SDL_Surface* const icon = IMG_Load(options.iconPath.c_str());
        if (!icon) return fault("Cannot load the icon {}: {}", options.iconPath, IMG_GetError());
        SDL_SetWindowIcon(window.get(), icon);
        SDL_FreeSurface(icon);
    }

    // In pixels, of which a high-DPI display has several to each of the window's points.
    SDL_Rect picture() const {
        PixelSize surface = options.size;
        // Offscreen there may be no window yet, and the picture is then the full size that was
        // asked for.
        if (!options.offscreen) SDL_GetWindowSizeInPixels(window.get(), &surface.width, &surface.height);
        return fitInto(options.size, surface);
    }

    // Mouse positions come in points, so the picture is fitted in points here and not in pixels.
    // The half puts the touch in the middle of its point, and y is turned over because SDL counts
    // it from the top. In a window of 768x1364 points, the top left point gives x 0.0007 and y
    // 0.9996.
    InputEvent touch(Kind kind, int x, int y) const {
        PixelSize points;
        SDL_GetWindowSize(window.get(), &points.width, &points.height);
        const SDL_Rect area = fitInto(options.size, points);
        return {kind, (static_cast<float>(x - area.x) + 0.5f) / static_cast<float>(area.w),
                1 - (static_cast<float>(y - area.y) + 0.5f) / static_cast<float>(area.h)};
    }

    // A press on the bars is no touch; a touch that has begun may move and end anywhere.
    std::optional<InputEvent> translateButton(const SDL_MouseButtonEvent& button) {
        const bool pressed = button.state == SDL_PRESSED;
        // A change that fingerDown already shows is dropped, such as the release after a press on
        // the bars.
        if (button.button != SDL_BUTTON_LEFT || pressed == fingerDown) return std::nullopt;
        InputEvent event = touch(pressed ? Kind::Down : Kind::Up, button.x, button.y);
        // In a window of 1000x1364 points the picture starts at x 116, so a press at 50 gives
        // -0.085 and is refused. As fingerDown stays false, the motion and release that follow are
        // dropped too.
        if (pressed && (event.x < 0 || event.x > 1 || event.y < 0 || event.y > 1)) return std::nullopt;
        fingerDown = pressed;
        return event;
    }

    // Window systems differ in which of these they send, and some send several for one change.
    std::optional<InputEvent> translateVisibility(Uint8 change) {
        const bool gone = change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN;
        const bool back = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN ||
                          change == SDL_WINDOWEVENT_MAXIMIZED;
        // Only a change away from the present state counts. When MINIMIZED and then HIDDEN arrive,
        // the first gives Minimised and the second nothing.
        if (!(minimised ? back : gone)) return std::nullopt;
        minimised = gone;
        // The release of a button that is held now may never arrive.
        fingerDown = false;
        return InputEvent{gone ? Kind::Minimised : Kind::Restored};
    }

    std::optional<InputEvent> translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return translateButton(event.button);
            case SDL_MOUSEMOTION:
                if (!fingerDown) return std::nullopt;
                return touch(Kind::Move, event.motion.x, event.motion.y);
            case SDL_KEYDOWN:
                return translateKey(event.key);
            case SDL_TEXTINPUT:
                return InputEvent{.kind = Kind::Text, .text = event.text.text};
            case SDL_WINDOWEVENT:
                return translateVisibility(event.window.event);
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                return InputEvent{Kind::SurfaceLost};
            case SDL_QUIT:
                return InputEvent{Kind::Quit};
            default:
                return std::nullopt;
        }
    }
};

// A window on a display opens here, so a missing one is reported at the start. An offscreen window
// only settles its size, which makes initialSize() and pictureSize() valid before SDL is started.
Window::Window(const WindowOptions& options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    if (!options.offscreen) {
        impl_->open();
    } else if (!impl_->hasSize()) {
        impl_->options.size = kPortrait;
    }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

bool Window::isOffscreen() const {
    return impl_->options.offscreen;
}

PixelSize Window::initialSize() const {
    return impl_->options.size;
}

PixelSize Window::pictureSize() const {
    const SDL_Rect picture = impl_->picture();
    return {picture.w, picture.h};
}

SDL_Renderer* Window::renderer() {
    if (!impl_->renderer) impl_->open();
    return impl_->renderer.get();
}

void Window::beginFrame() {
    SDL_Renderer* const target = renderer();
    // The target comes first, as SDL keeps a clip and a viewport for each one.
    SDL_SetRenderTarget(target, nullptr);
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport and so blackens the bars as well.
    SDL_RenderClear(target);
    const SDL_Rect picture = impl_->picture();
    SDL_RenderSetViewport(target, &picture);
}

void Window::present() {
    if (!isOffscreen()) SDL_RenderPresent(renderer());
}

std::vector<InputEvent> Window::pollEvents(double timeout) {
    std::vector<InputEvent> events;
    if (isOffscreen()) return events;
    // With a null event SDL leaves what arrived in the queue for the loop below. Rounding up keeps
    // a short wait from becoming none: 0.0004 seconds wait 1 ms.
    if (timeout > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(timeout * 1000)));
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto input = impl_->translate(event)) events.push_back(std::move(*input));
    }
    return events;
}

}  // namespace platform
