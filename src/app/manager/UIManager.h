// Owns the play windows, and offers what every window needs of the screen: its layers and its layout class,
// the places that rewards fly to, the textures that a window holds, and the tidying up after a pop-up.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/BaseManager.h"
#include "app/base/WndSlot.h"

namespace app {

class GameWnd;
class ScreenWnd;

struct UIConfig {
    // The height that the level layouts for this screen were drawn for: 1664, 1364 or 1024.
    int height = 0;
    float popupScale = 1;
};

// Where the level screen has its coin counter and its item buttons, measured from the screen's centre.
struct PrizeTargets {
    struct Target {
        Vec2 position;
        float scale = 1;

        // Lays a node of the running screen over it.
        void place(Node& node) const;
    };

    Target img_coin, text_coin, bt_shop, bt_hint, bt_brush, bt_fill;
};

class UIManager : public base::BaseManager {
public:
    // Registers the play windows.
    UIManager();

    // Each loads something for a window, and records it under that window's name until `clearTexture`.
    void pushPlist(std::string_view record, const std::string& sheet);
    void pushSpine(std::string_view record, const std::string& animation);
    void pushTexture(std::string_view record, const std::string& image);
    void clearTexture(std::string_view record);

    // Null when there is no scene, or it has no such layer.
    Node* getCurSceneLayer(int tag) const;
    // The layer of pop-ups, which both scenes have.
    Node& msgLayer() const;
    bool haveMsg() const;
    // The lobby or the play screen that lies under the pop-ups; null while the game is loading.
    ScreenWnd* mainScreen() const;

    static UIConfig getUIConfig();
    // The level layout for this screen, with its top bar and its side panels fitted to the screen's width.
    static std::unique_ptr<Node> loadLevelLayout();
    const PrizeTargets& getPrizeData();

    BaseWnd* getWnd(std::string_view name) const;
    // The open level, challenge or tutorial screen.
    GameWnd* getGameWnd() const;
    // The tutorial for the first two levels, the level screen after them.
    void openGameWnd();
    void openFaqWnd();

    // Closes every window at once, drops the blur and empties the message layer.
    void closeAllWnd();
    // Closes everything and opens one screen, such as the lobby.
    void switchTo(std::string_view screen);
    // Opens a play screen, or deals it a new board. Where that fails, as when a patch lacks the level, there
    // is nothing left to tap: the error is reported, and the player is taken to the lobby.
    void setUpOrLeave(const std::function<void()>& setUp);
    // Every pop-up calls it as it closes; one that raised no blur passes true.
    void checkMsgClose(bool ignoreBlur = false);

    // The plain loading overlay. It lies on the scene itself and is no registered window.
    void _openEnterWnd();
    void _closeEnterWnd();

private:
    struct TextureRecord {
        enum class Kind { Sheet, Image };
        Kind kind;
        std::string path;
        bool operator==(const TextureRecord&) const = default;
    };

    template <class Wnd>
    void simpleSetWnd(std::string_view name, int layerTag);
    void push(std::string_view record, const TextureRecord& texture);

    std::map<std::string_view, WndSlot> wndData;
    std::map<std::string, std::vector<TextureRecord>, std::less<>> wndTexture;
    std::optional<PrizeTargets> prizeData;
    Ref<BaseWnd> enterWnd_;
};

}  // namespace app
