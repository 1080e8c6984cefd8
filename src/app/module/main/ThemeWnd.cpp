/*
 * Shows the themes as a grid of cards cloned from one model node. Each card settles when it is
 * built whether it is chosen, free or for sale, and its tap follows from that. A free one goes
 * straight to choose; one for sale goes through askToBuy and buy first. Choosing stores the id and
 * closes the window, so the cards are not redrawn.
 */
#include "app/module/main/ThemeWnd.h"

#include <array>

#include <fmt/core.h>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/utils/Table.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/widget/ScrollView.h"

namespace app {
namespace {

constexpr const char* kLayout = "ui/main/theme_view";
constexpr const char* kSheet = "theme";

constexpr int kColumns = 3;
constexpr float kRowHeight = 390;
constexpr float kTopMargin = 10;
constexpr float kLeftMargin = 25;

// By theme id, from 1.
constexpr std::array kLandscapes{"Meadow", "Coast", "Forest", "Dunes", "Snow", "Dusk"};

void showLandscape(const Node& holder, int themeId) {
    // An id without a name leaves the holder as it is, and the lookup below stays in range: id 1
    // is index 0, id 6 is index 5.
    if (themeId < 1 || themeId > std::ssize(kLandscapes)) return;
    need<Image>(holder, "Image_landscape")
        .setFrame(SimpleSpriteFrame(fmt::format("theme_{}.png", themeId), kSheet));
    need<Label>(holder, "Text_landscape").setText(kLandscapes.at(static_cast<std::size_t>(themeId - 1)));
}

}  // namespace

// A row may leave out its price, which then counts as 0.
std::shared_ptr<const std::vector<ThemeWnd::Theme>> ThemeWnd::readThemes() {
    return SimpleJsonValue("theme", [](const Rows& rows) {
        return parseRows(rows, [](const Row& row) {
            return Theme{row.integer("theme_id"), row.integer("reach_level"), row.integer("price", 0)};
        });
    });
}

ThemeWnd::ThemeWnd() {
    setName("ThemeWnd");
    addChild(createMaskBlur(), -1);
    const Node& ui = addLayout(kLayout);
    closeOnClick(need<Widget>(ui, "Button_close"));
    adaptUI();
    initGrid(need<ScrollView>(ui, "ScrollView_1"));
}

void ThemeWnd::onCloseWnd() {
    toDestory();
    Global.uiMgr->checkMsgClose();
}

void ThemeWnd::closeOnClick(Widget& button) {
    SimpleClicked(
        button, [this] { onCloseWnd(); }, kPressZoom);
}

void ThemeWnd::initGrid(ScrollView& scroll) {
    const auto themes = readThemes();
    // Rounds up, so a part row gets its full height: 7 themes make (7 + 2) / 3 = 3 rows, and an
    // inner height of 3 * 390 + 10 = 1180.
    const int rows = (static_cast<int>(themes->size()) + kColumns - 1) / kColumns;
    scroll.setInnerSize({scroll.size().width, kRowHeight * static_cast<float>(rows) + kTopMargin});

    Node& model = need(scroll, "Node_Part");
    int index = 0;
    for (const Theme& theme : *themes) {
        const int column = index % kColumns;
        // Heights count from the bottom, while the first theme belongs at the top. Of 7 themes,
        // index 0 has two rows below it and lies at 780; index 4 is in column 1 with one row
        // below, at 390.
        const int rowsBelow = rows - 1 - index / kColumns;
        Node& part = scroll.inner().addClone(model);
        part.setName(fmt::format("Theme_{}", theme.theme_id));
        part.setPosition({static_cast<float>(column) * model.size().width + kLeftMargin,
                          static_cast<float>(rowsBelow) * kRowHeight});
        initPart(part, theme);
        ++index;
    }
    // Hidden only now, so that the clones are taken from a visible model.
    model.setVisible(false);
}

void ThemeWnd::initPart(Node& part, const Theme& theme) {
    // Theme 1 counts as chosen until the player has picked one.
    const bool chosen = theme.theme_id == userdata_util::get_int(kThemeKey, 1);
    // The chosen one may have been bought, and is not to be paid for again.
    const bool forSale = !chosen && theme.reach_level >= Global.role->getLevel();

    showLandscape(part, theme.theme_id);
    need(part, "Image_select").setVisible(chosen);
    need(part, "Text_free").setVisible(!chosen && !forSale);
    need(part, "Button_buy").setVisible(forSale);
    auto& cost = need<Label>(part, "Text_cost");
    cost.setVisible(forSale);
    cost.setText(string_util::numToStr(theme.price));
    // The theme is copied, and whether it is for sale stays as it was when the card was built. A
    // tap on the chosen card stores it again and closes the window.
    SimpleClicked(need<Widget>(part, "Image_bg"), [this, theme, forSale] {
        if (forSale) {
            askToBuy(theme);
        } else {
            choose(theme);
        }
    });
}

void ThemeWnd::askToBuy(const Theme& theme) {
    // The question is part of the same layout, so a second copy is added with its picker hidden.
    const Node& copy = addLayout(kLayout, 1, 1);
    need(copy, "Node_picker").setVisible(false);
    Node& question = need(copy, "Node_confirm");
    question.setVisible(true);
    showLandscape(question, theme.theme_id);
    need<Label>(question, "Text_price").setText(string_util::numToStr(theme.price));

    SimpleClicked(
        need<Widget>(question, "Button_yes"), [this, theme] { buy(theme); }, kPressZoom);
    // This closes the whole window, not just the question.
    closeOnClick(need<Widget>(question, "Button_no"));
}

void ThemeWnd::buy(const Theme& theme) {
    // The choice is stored only after the coins have been taken. When they do not suffice the shop
    // opens, and nothing here closes the picker.
    if (Global.role->consumeCoin(theme.price)) {
        if (ScreenWnd* screen = Global.uiMgr->mainScreen()) screen->updateUI();
        choose(theme);
    } else {
        Global.popwndMgr->open(WND_NAME::SHOP_WND);
    }
}

void ThemeWnd::choose(const Theme& theme) {
    userdata_util::save_int(kThemeKey, theme.theme_id);
    changeBg();
    onCloseWnd();
}

}  // namespace app
