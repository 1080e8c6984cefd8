/*
 * Opens, hides and stacks windows by name, through functions that must be registered under that
 * name first. Open windows are kept in wndsDict from bottom to top, so the last entry is the
 * uppermost. An entry can outlive its window, so lookups skip those whose pointer is null, and
 * opening or closing a window sweeps them out. Hiding may play an effect first, but it ends in
 * trueHide, which calls the registered close function.
 */
#include "app/manager/PopWindowManager.h"

#include <algorithm>

#include "app/bridge/android/KelvoryUtils.h"
#include "app/bridge/ios/PellorkUtils.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

void reportToAnalytics(const std::string& name) {
    const platform::Target target = platform::System::get().target();
    if (target == platform::Target::Android) android::KelvoryUtils::logEventWnd(name);
    if (target == platform::Target::Ios) ios::PellorkUtils::logEventWnd(name);
}

}  // namespace

void PopWindowManager::registFunc(std::string_view name, WndFuncs funcs) {
    platform::log("PopWindowManager: register {}", name);
    funcDict[std::string(name)] = std::move(funcs);
}

void PopWindowManager::open(std::string_view name, const WndArgs& args) {
    // The copy is needed because openLastWnd passes m_LastWnd itself, which the exchange below
    // overwrites.
    const std::string key(name);
    platform::log("PopWindowManager: open {}", key);
    reportToAnalytics(key);
    // After opening a and then b, the last window is a. Since openLastWnd comes through here too,
    // calling it repeatedly switches between the two.
    m_LastWnd = std::exchange(m_CurWnd, key);

    const auto funcs = funcDict.find(key);
    if (funcs == funcDict.end()) {
        platform::log("[PopWindowManager:ERROR] NO this WND regist {}", key);
    } else if (isOpen(key)) {
        setZOrder(key, WND_ZORDER::HIGH);
        if (funcs->second.reopen) funcs->second.reopen(args);
    } else if (BaseWnd* wnd = funcs->second.open(args)) {
        std::erase_if(wndsDict, [](const Entry& entry) { return !entry.wnd; });
        wndsDict.push_back({key, wnd});
        if (getIsNeedOpenEffect(key)) wnd->playOpenEffect();
    }
}

void PopWindowManager::hide(std::string_view name, const WndArgs& args) {
    const std::string key(name);
    platform::log("PopWindowManager: hide {}", key);
    BaseWnd* wnd = getWndByName(key);
    if (wnd == nullptr) return;
    if (!getIsNeedOpenEffect(key)) {
        trueHide(key, args);
    } else if (!wnd->isHiding()) {
        // The name and arguments are captured by value, as the effect may end after this call has
        // returned. A second hide during the effect does nothing.
        wnd->playHideEffect([this, key, args] { trueHide(key, args); });
    }
}

void PopWindowManager::trueHide(const std::string& name, const WndArgs& args) {
    // Taken before the close function runs, and afterwards only compared, never followed. Matching
    // by window and not by name keeps an entry that the close function has newly opened under the
    // same name.
    const BaseWnd* closing = getWndByName(name);
    funcDict.at(name).close(args);
    std::erase_if(wndsDict, [&](const Entry& entry) { return !entry.wnd || entry.wnd.get() == closing; });
}

void PopWindowManager::hideAll() {
    // A close function may itself open or close windows, so the list is not walked in place.
    for (const std::string& name : openNames()) {
        // Closing an earlier window may already have closed this one. No hide effect is played
        // here.
        if (isOpen(name)) trueHide(name);
    }
}

BaseWnd* PopWindowManager::getWndByName(std::string_view name) const {
    for (const Entry& entry : wndsDict) {
        if (entry.key == name && entry.wnd) return entry.wnd.get();
    }
    return nullptr;
}

std::vector<std::string> PopWindowManager::openNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : wndsDict) {
        if (entry.wnd) names.push_back(entry.key);
    }
    return names;
}

// Places count from 1 at the bottom, and those out of range are clamped. The entry is taken out
// first, so the limit is the shortened list: with a, b, c, moving a to place 3 inserts it at index
// 2 and gives b, c, a.
void PopWindowManager::setZOrder(std::string_view name, int place) {
    const auto listed = std::ranges::find(wndsDict, name, &Entry::key);
    if (listed == wndsDict.end()) return;
    Entry entry = std::move(*listed);
    wndsDict.erase(listed);
    wndsDict.insert(wndsDict.begin() + std::clamp<std::ptrdiff_t>(place - 1, 0, std::ssize(wndsDict)),
                    std::move(entry));
}

void PopWindowManager::setZOrder(std::string_view name, WND_ZORDER place) {
    // With three windows HIGH means place 3, the top, and any other value place 2, just below it.
    const int top = static_cast<int>(wndsDict.size());
    setZOrder(name, place == WND_ZORDER::HIGH ? top : top - 1);
}

bool PopWindowManager::getIsNeedOpenEffect(std::string_view name) {
    return getIsWndNameIn(name, POPWND_DEFINE_NEED_OPEN_EFFECTS_WNDS);
}

bool PopWindowManager::getIsWndNameIn(std::string_view name, std::span<const std::string_view> list) {
    return std::ranges::find(list, name) != list.end();
}

bool PopWindowManager::_canOpen(std::string_view name) {
    return !getIsWndNameIn(name, POPWND_DEFINE_TIPS_WNDS);
}

std::string PopWindowManager::getUpWndName() const {
    const std::vector<std::string> names = openNames();
    return names.empty() ? "main" : names.back();
}

bool PopWindowManager::getIshaveWndNeedHideMainUI() const {
    return std::ranges::any_of(openNames(), [](const std::string& name) {
        return getIsWndNameIn(name, POPWND_DEFINE_NEED_HIDE_MAINUI_WNDS);
    });
}

void PopWindowManager::openLastWnd(const WndArgs& args) {
    if (!m_LastWnd.empty()) open(m_LastWnd, args);
}

void PopWindowManager::openInworld() {
    // The list is emptied before the first window opens, so names added meanwhile wait for the
    // next call.
    for (const std::string& name : std::exchange(m_worldwnd, {})) open(name);
}

void PopWindowManager::onClean() {
    hideAll();
    // Drops whatever the close functions opened during hideAll. The registrations in funcDict
    // stay, so windows can be opened again afterwards.
    wndsDict.clear();
    m_worldwnd.clear();
    m_LastWnd.clear();
    m_CurWnd.clear();
}

}  // namespace app
