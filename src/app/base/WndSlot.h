// Where a manager keeps one of its windows while it is open. The slot builds the window once, names it and
// adds it to its layer of the current scene.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "app/base/BaseWnd.h"

namespace app {

// What an opener passed: nothing, or the window's `Params`.
using WndArgs = std::any;

template <class Params>
Params paramsOf(const WndArgs& args) {
    return args.has_value() ? std::any_cast<Params>(args) : Params{};
}

class WndSlot {
public:
    // A window class that takes arguments declares them as its `Params`.
    template <class Wnd>
    BaseWnd* open(std::string_view name, int layerTag, const WndArgs& args = {}) {
        if (wnd_) return wnd_.get();
        if constexpr (requires { typename Wnd::Params; }) {
            return adopt(std::make_unique<Wnd>(paramsOf<typename Wnd::Params>(args)), name, layerTag);
        } else {
            return adopt(std::make_unique<Wnd>(), name, layerTag);
        }
    }

    // Destroys the window, and says whether there was one.
    bool close();

    BaseWnd* get() const { return wnd_.get(); }

private:
    BaseWnd* adopt(std::unique_ptr<BaseWnd> wnd, std::string_view name, int layerTag);

    Ref<BaseWnd> wnd_;
};

}  // namespace app
