// The rules in five pictures, which the arrows turn through both ways without end.
#pragma once

#include "app/base/PopupWnd.h"

namespace app {

class HowToPlayWnd : public PopupWnd {
public:
    static constexpr const char* kSheet = "how_to_play/how_to_play";

    HowToPlayWnd();

    void onBackKey() override { onCloseWnd(); }

private:
    void turnOnClick(std::string_view arrow, int step);
    // Scaled by the width, the layout suits every screen as it is.
    void adjustUI() {}
    void changePage(int step);
    std::string getPageRes() const;
    void setPageMark();

    // From 1.
    int page_ = 1;
};

}  // namespace app
