/*
 * Opens windows offscreen, on SDL's dummy driver and on a virtual display, and checks what they
 * draw and which input events they report. Events are either pushed into SDL's queue or made by
 * xdotool on the display, then read through pollEvents. Positions are fractions of the picture,
 * measured from its lower left corner, and may lie outside 0 to 1 during a drag.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/Errors.h"
#include "platform/Window.h"
#include "support/ScopedVariable.h"
#include "support/VirtualDisplay.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;
using testing::HasSubstr;
using Kind = InputEvent::Kind;

auto is(Kind kind) {
    return Field(&InputEvent::kind, kind);
}

auto isAt(Kind kind, float x, float y) {
    return AllOf(is(kind), Field(&InputEvent::x, FloatNear(x, 0.01f)),
                 Field(&InputEvent::y, FloatNear(y, 0.01f)));
}

// Collects until the newest event is of the wanted kind. After 200 polls it returns what it has,
// so a missing event fails the caller's check instead of hanging.
std::vector<InputEvent> eventsUpTo(Kind last, Window& window) {
    std::vector<InputEvent> events;
    for (int tries = 0; tries < 200 && (events.empty() || events.back().kind != last); ++tries) {
        for (const InputEvent& event : window.pollEvents(0.1)) events.push_back(event);
    }
    return events;
}

std::string rendererName(Window& window) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(window.renderer(), &info);
    return info.name;
}

// Fills the picture with green, and reads one pixel of the surface back.
Uint32 paintedPixel(Window& window, int x, int y) {
    window.beginFrame();
    SDL_SetRenderDrawColor(window.renderer(), 0, 255, 0, 255);
    SDL_RenderFillRect(window.renderer(), nullptr);
    // beginFrame may have limited drawing to the picture. Without this reset, pixels in the black
    // bars around it could not be read by their place on the surface.
    SDL_RenderSetViewport(window.renderer(), nullptr);
    // Stays black if the read fails, so a check for green fails too.
    Uint32 pixel = 0;
    const SDL_Rect place{x, y, 1, 1};
    SDL_RenderReadPixels(window.renderer(), &place, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    // Drops the alpha byte, leaving red, green and blue to compare.
    return pixel & 0xffffff;
}

constexpr Uint32 kGreen = 0x00ff00;
constexpr Uint32 kBlack = 0;

TEST(Window, WithoutADisplayTheGameSaysSoInsteadOfRunningUnseen) {
    // Null unsets the variables, which hides a display that the machine running the tests may
    // have.
    const ScopedVariable x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    EXPECT_THAT([] { Window({}); }, testing::ThrowsMessage<StartError>(HasSubstr("no display")));
}

TEST(Window, OffscreenWindowsDrawWithOpenGlOneAfterAnother) {
    for (const PixelSize size : {PixelSize{768, 1364}, PixelSize{1536, 2728}}) {
        // Destroyed at the end of each round, so the second window must be able to start OpenGL
        // afresh.
        Window window({.offscreen = true, .size = size});
        EXPECT_EQ(window.pictureSize(), size);
        // Drawing offscreen must not bring up SDL's video part, which would want a display.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
        EXPECT_EQ(rendererName(window), "opengl");
        EXPECT_EQ(paintedPixel(window, size.width - 1, 0), kGreen);
    }
}

TEST(Window, WithoutOpenGlThereIsStillAPicture) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    Window window({.size = {200, 400}});
    EXPECT_EQ(rendererName(window), "software");
    EXPECT_EQ(paintedPixel(window, 100, 200), kGreen);
}

TEST(Window, TheGameGoesAwayAndComesBackOnceHoweverOftenItIsTold) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    Window window({.size = {200, 400}});
    // Hidden and minimised both mean gone, shown and restored both mean back. Four messages must
    // therefore become two events.
    for (const Uint8 change : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN,
                               SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }
    EXPECT_THAT(window.pollEvents(), ElementsAre(is(Kind::Minimised), is(Kind::Restored)));
}

TEST(Window, MinimisingInTheMiddleOfATouchDoesNotSwallowTheNextOne) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    Window window({.size = {200, 400}});
    // Pressed twice with no release between. If the first touch still counted as held after the
    // window came back, the second press would be lost.
    const SDL_Event press{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    const SDL_Event away{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    const SDL_Event back{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}};
    // Iterates over copies, since SDL_PushEvent takes a pointer to a non-const event.
    for (SDL_Event event : {press, away, back, press}) SDL_PushEvent(&event);
    EXPECT_THAT(window.pollEvents(),
                ElementsAre(is(Kind::Down), is(Kind::Minimised), is(Kind::Restored), is(Kind::Down)));
}

TEST(Window, OnARealDisplayItFitsAndTouchesLandOnTheLetterboxedPicture) {
    const VirtualDisplay display;
    Window window({.title = "Quembry"});
    const PixelSize first = window.initialSize();
    EXPECT_LT(first.height, VirtualDisplay::kHeight);
    // The picture keeps the shape 768 by 1364; the tolerance of 1 allows for rounding to whole
    // pixels.
    EXPECT_NEAR(first.width, first.height * 768.0 / 1364, 1);

    // With the window at the screen's corner, the mouse positions below are the same on the screen
    // and in the window.
    ASSERT_TRUE(display.xdotool(
        "search --name Quembry windowmove 0 0 windowsize --sync 1000 682 windowfocus --sync"));
    ASSERT_TRUE(display.xdotool("mousemove 500 300 key a BackSpace F5"));
    EXPECT_THAT(eventsUpTo(Kind::BackKey, window),
                ElementsAre(AllOf(is(Kind::Text), Field(&InputEvent::text, "a")), is(Kind::Backspace),
                            is(Kind::BackKey)));
    // The picture now lies between x = 308 and 692.
    EXPECT_EQ(window.pictureSize(), (PixelSize{384, 682}));
    window.present();
    // A height of 682 gives a width of 682 * 768 / 1364 = 384, and (1000 - 384) / 2 = 308 is left
    // on each side. Column 307 is thus the last of the left bar.
    EXPECT_EQ(paintedPixel(window, 307, 100), kBlack);
    EXPECT_EQ(paintedPixel(window, 308, 100), kGreen);

    // Neither this click beside the picture nor the right click after it may produce an event.
    const std::string onTheBar = "mousemove 100 100 click 1 ";
    const std::string otherButton = "mousemove 404 170 click 3 ";
    ASSERT_TRUE(display.xdotool(onTheBar + otherButton + "mousedown 1"));
    // (404 - 308) / 384 = 0.25 across, and 1 - 170 / 682 = 0.75 up, because y grows upwards.
    EXPECT_THAT(eventsUpTo(Kind::Down, window), ElementsAre(isAt(Kind::Down, 0.25f, 0.75f)));

    // Released 170 pixels below the window's edge, and still reported: 1 - 852 / 682 = -0.25.
    ASSERT_TRUE(display.xdotool("mousemove 500 852 mouseup 1"));
    const std::vector<InputEvent> dragOut = eventsUpTo(Kind::Up, window);
    // front and back below need at least one event.
    ASSERT_FALSE(dragOut.empty());
    EXPECT_THAT(dragOut.front(), is(Kind::Move));
    EXPECT_THAT(dragOut.back(), isAt(Kind::Up, 0.5f, -0.25f));
}

}  // namespace
}  // namespace platform
