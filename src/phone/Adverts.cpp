#include "phone/Adverts.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/widget/LayoutLoader.h"
#include "engine/widget/LoadingBar.h"
#include "platform/Errors.h"

namespace phone {
namespace {

using engine::Director;

constexpr double kVideoSeconds = 3;
constexpr double kAbandonedVideoSeconds = 1;
constexpr double kInterstitialSeconds = 1.5;
constexpr int kBannerZ = 0;
constexpr int kCoverZ = 1;

// Stretches the layout's background over a box at the foot of the screen, and centres its content there,
// shrunk if it does not fit.
engine::Node& showOnOverlay(const std::string& layout, engine::Size box, int z) {
    engine::Node& root = Director::get().overlay().addChild(engine::loadLayout(layout), z);
    root.setSize(box);
    engine::Node* content = root.find("Content");
    if (!content) throw std::runtime_error(layout + " has no node Content");
    content->setPosition(box.center());
    content->setScale(
        std::min({1.0F, box.width / content->size().width, box.height / content->size().height}));
    return root;
}

}  // namespace

Adverts::Adverts(const Switches& switches, Replies& replies, bool byHand)
    : switches_(switches), replies_(replies), byHand_(byHand) {}

Adverts::~Adverts() {
    hideBanner();
    if (!showings_.empty()) uncoverScreen();
}

void Adverts::showVideo(const platform::NativeCallback& earned, const platform::NativeCallback& abandoned) {
    if (!hasVideo()) return;
    const bool watched = switches_.video == Switches::Video::Watched;
    play({"ui/phone/video", watched ? kVideoSeconds : kAbandonedVideoSeconds, watched ? earned : abandoned});
}

void Adverts::showInterstitial() {
    if (switches_.interstitial) play({"ui/phone/interstitial", kInterstitialSeconds});
}

void Adverts::showBanner() {
    hideBanner();
    if (switches_.banner <= 0) return;
    const float height = static_cast<float>(switches_.banner) / Director::get().contentScaleFactor();
    banner_ = showOnOverlay("ui/phone/banner", {engine::screenSize().width, height}, kBannerZ);
}

void Adverts::hideBanner() {
    if (banner_) banner_->removeFromParent();
}

void Adverts::step(double seconds) {
    if (showings_.empty()) return;
    Showing& showing = showings_.front();
    showing.elapsed += seconds;
    if (auto* bar = cover_ ? dynamic_cast<engine::LoadingBar*>(cover_->find("Progress")) : nullptr) {
        bar->setPercent(static_cast<float>(100 * showing.elapsed / showing.seconds));
    }
    if (showing.elapsed < showing.seconds) return;
    end(showing);
    showings_.pop_front();
    uncoverScreen();
    if (!showings_.empty()) coverScreen();
}

void Adverts::play(Showing showing) {
    if (!byHand_) return end(showing);
    showings_.push_back(std::move(showing));
    if (showings_.size() == 1) coverScreen();
}

void Adverts::coverScreen() {
    Director::get().holdClock(true);
    platform::guarded([this] {
        cover_ = showOnOverlay(showings_.front().layout, engine::screenSize(), kCoverZ);
        cover_->setShield(engine::Node::Shield::Whole);
    });
}

void Adverts::uncoverScreen() {
    if (cover_) cover_->removeFromParent();
    Director::get().holdClock(false);
}

void Adverts::end(const Showing& showing) {
    if (showing.atEnd) replies_.send(showing.atEnd, "1");
}

}  // namespace phone
