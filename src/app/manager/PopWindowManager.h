// The window registry. Windows are opened and closed only by name; their owners register a pair of functions
// for each name, and the registry keeps the list of those that are open and plays their effects.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/BaseManager.h"
#include "app/base/WndSlot.h"
#include "app/define/WndName.h"

namespace app {

struct WndFuncs {
    // Builds the window and adds it to its layer; null when none was made.
    std::function<BaseWnd*(const WndArgs&)> open;
    // Given the arguments of `hide`; none when every window is closed at once.
    std::function<void(const WndArgs&)> close;
    // Optional: given the arguments of a second opener while the window is open, which are otherwise dropped.
    std::function<void(const WndArgs&)> reopen;
};

class PopWindowManager : public base::BaseManager {
public:
    void registFunc(std::string_view name, WndFuncs funcs);
    bool isRegistered(std::string_view name) const { return funcDict.contains(name); }

    // A window that is open already only moves to the top of the list.
    void open(std::string_view name, const WndArgs& args = {});
    // A window that plays its hide effect counts as open until the effect has ended.
    void hide(std::string_view name, const WndArgs& args = {});
    // At once, without effects.
    void hideAll();

    // Windows are built inside `open`, so none is ever merely pending and the two tests agree.
    bool isOpen(std::string_view name) const { return isTrueOpen(name); }
    bool isTrueOpen(std::string_view name) const { return getWndByName(name) != nullptr; }
    BaseWnd* getWndByName(std::string_view name) const;
    std::vector<std::string> openNames() const;

    // Moves a window in the list, from place 1; the drawing order stays as it is.
    void setZOrder(std::string_view name, int place);
    void setZOrder(std::string_view name, WND_ZORDER place);

    static bool getIsNeedOpenEffect(std::string_view name);
    static bool getIsWndNameIn(std::string_view name, std::span<const std::string_view> list);
    static bool _canOpen(std::string_view name);

    // "main" when no window is open.
    std::string getUpWndName() const;
    bool getIshaveWndNeedHideMainUI() const;
    // Opens again the window that was asked for before the last one.
    void openLastWnd(const WndArgs& args = {});
    void openInworld();
    void onClean();

    // Windows that wait for `openInworld`.
    std::vector<std::string> m_worldwnd;

private:
    struct Entry {
        std::string key;
        Ref<BaseWnd> wnd;
    };

    void trueHide(const std::string& name, const WndArgs& args = {});

    std::map<std::string, WndFuncs, std::less<>> funcDict;
    // In the order in which they were opened or last raised. An entry whose window has gone does not count.
    std::vector<Entry> wndsDict;
    std::string m_LastWnd;
    std::string m_CurWnd;
};

}  // namespace app
