// Owns the lobby and its windows: it registers them by name, and holds their sheets while they are open.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/BaseManager.h"
#include "app/base/WndSlot.h"

namespace app {

class mainManager : public base::BaseManager {
public:
    mainManager();

    // The per-frame job, which it hands on to the lobby.
    void onUpdate(double frameTime, std::int64_t nowMs);

private:
    // What a window holds while it is open.
    struct Textures {
        std::vector<std::string> sheets;
        std::vector<std::string> animations;
    };

    // Each starts the per-frame job under a handle of its own. The game needs only one.
    void _startTimer() { timer_ = startJob(); }
    void _startTimer2() { timer2_ = startJob(); }
    int startJob();

    template <class Wnd>
    void registPopup(std::string_view name, const Textures& textures = {});
    template <class Wnd>
    BaseWnd* openWnd(std::string_view name, int layerTag, const Textures& textures, const WndArgs& args);
    void closeWnd(std::string_view name);

    BaseWnd* _openMainWnd();
    BaseWnd* _openPrizeWnd(const WndArgs& args);
    void _reopenPrizeWnd(const WndArgs& args);
    void _closePrizeWnd();

    std::map<std::string_view, WndSlot> slots_;
    int timer_ = 0;
    int timer2_ = 0;
};

}  // namespace app
