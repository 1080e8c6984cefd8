// A picker of landscapes, free once the player is past their level and for sale until then. It records the
// choice, which no screen reads. It is no registered window: its owner adds it to the message layer.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/base/BaseWnd.h"

namespace app {

class ThemeWnd : public BaseWnd {
public:
    static constexpr std::string_view kThemeKey = "Cur_Using_Theme_Id";

    struct Theme {
        int theme_id = 0;
        int reach_level = 0;
        int price = 0;
    };

    // The rows of data/theme.json, read once until the next restart.
    static std::shared_ptr<const std::vector<Theme>> readThemes();

    ThemeWnd();

    void onCloseWnd();

private:
    void initGrid(ScrollView& scroll);
    void initPart(Node& part, const Theme& theme);
    void askToBuy(const Theme& theme);
    void buy(const Theme& theme);
    void choose(const Theme& theme);
    void closeOnClick(Widget& button);

    // The layout suits every screen as it is, and the levels take their landscape from their chapter.
    void adaptUI() {}
    void changeBg() {}
};

}  // namespace app
