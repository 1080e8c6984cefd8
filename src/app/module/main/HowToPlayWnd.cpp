/*
 * Shows one picture of the rules at a time, with a row of marks for the place in the series. Both
 * arrows and the first drawing go through changePage, which sets the page, its picture and the
 * marks together.
 */
#include "app/module/main/HowToPlayWnd.h"

#include <fmt/core.h>

#include "app/utils/UiHelpers.h"

namespace app {
namespace {

constexpr int kPageCount = 5;
constexpr float kCloseZoom = -0.05F;

}  // namespace

HowToPlayWnd::HowToPlayWnd() {
    buildPopup("ui/main/howToPlay_View", widthScale());
    closeOnClick("Button_Close", kCloseZoom);
    turnOnClick("Button_Left", -1);
    turnOnClick("Button_Right", 1);
    adjustUI();
    // A step of 0 stays on page 1 and draws it.
    changePage(0);
}

void HowToPlayWnd::turnOnClick(std::string_view arrow, int step) {
    if (auto* button = seek<Widget>(*this, arrow)) {
        SimpleClicked(
            *button, [this, step] { changePage(step); }, kPressZoom);
    }
}

void HowToPlayWnd::changePage(int step) {
    // Counts from 0 for the remainder, then from 1 again. Back from page 1 gives (0 - 1 + 5) % 5 +
    // 1 = 5; without the added kPageCount the remainder would be negative.
    page_ = (page_ - 1 + step + kPageCount) % kPageCount + 1;
    need<Sprite>(*this, "Sprite_page").setFrame(SimpleSpriteFrame(getPageRes(), kSheet));
    setPageMark();
}

std::string HowToPlayWnd::getPageRes() const {
    return fmt::format("How_Page_{}.png", page_);
}

void HowToPlayWnd::setPageMark() {
    for (int mark = 1; mark <= kPageCount; ++mark) {
        const char* frame = mark == page_ ? "How_Icon_Page_0.png" : "How_Icon_Page_1.png";
        need<Sprite>(*this, fmt::format("Sprite_mark{}", mark)).setFrame(SimpleSpriteFrame(frame, kSheet));
    }
}

}  // namespace app
