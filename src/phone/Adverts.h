// The stand-in adverts, drawn on the director's overlay. Played by hand, a video or an interstitial covers
// the screen for a moment and holds the engine's clock; otherwise it is over by the next frame.
#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "phone/Replies.h"
#include "phone/Switches.h"

namespace phone {

class Adverts {
public:
    Adverts(const Switches& switches, Replies& replies, bool byHand);
    ~Adverts();

    bool hasVideo() const { return switches_.video != Switches::Video::None; }
    // At its end `earned` is called if it was watched, and otherwise `abandoned`.
    void showVideo(const platform::NativeCallback& earned, const platform::NativeCallback& abandoned = {});
    void showInterstitial();
    void showBanner();
    void hideBanner();

    void step(double seconds);

private:
    struct Showing {
        const char* layout;
        double seconds;
        platform::NativeCallback atEnd;
        double elapsed = 0;
    };

    void play(Showing showing);
    void coverScreen();
    void uncoverScreen();
    void end(const Showing& showing);

    const Switches& switches_;
    Replies& replies_;
    bool byHand_;
    // The first one is on the screen.
    std::deque<Showing> showings_;
    engine::Ref<engine::Node> cover_;
    engine::Ref<engine::Node> banner_;
};

}  // namespace phone
