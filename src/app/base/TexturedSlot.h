// The slot of a window that has sheets of its own: they are loaded as it opens and released as it closes.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/base/WndSlot.h"
#include "app/define/Layers.h"
#include "app/manager/PopWindowManager.h"

namespace app {

class TexturedSlot {
public:
    struct Textures {
        std::vector<std::string> sheets;
        std::vector<std::string> animations;
    };

    // `name` is the window's, and also that of its texture record.
    explicit TexturedSlot(std::string_view name, int layerTag = MSG_LAYER)
        : name_(name), layerTag_(layerTag) {}

    template <class Wnd>
    BaseWnd* open(const Textures& textures = {}, const WndArgs& args = {}) {
        load(textures);
        BaseWnd* wnd = slot_.open<Wnd>(name_, layerTag_, args);
        logTextureCache();
        return wnd;
    }

    void close();

    // Null while the window is closed.
    template <class Wnd>
    Wnd* get() const {
        return dynamic_cast<Wnd*>(slot_.get());
    }

private:
    void load(const Textures& textures) const;
    void logTextureCache() const;

    std::string_view name_;
    int layerTag_;
    WndSlot slot_;
};

// A manager's open and close operations, in the form that the registry takes. The open operation may ignore
// the opener's arguments by not declaring them.
template <class Manager, class Open>
WndFuncs funcsOf(Manager& manager, Open open, void (Manager::*close)(),
                 std::function<void(const WndArgs&)> reopen = {}) {
    const auto opener = [&manager, open]([[maybe_unused]] const WndArgs& args) {
        if constexpr (std::is_invocable_v<Open, Manager&>) {
            return (manager.*open)();
        } else {
            return (manager.*open)(args);
        }
    };
    return {opener, [&manager, close](const WndArgs&) { (manager.*close)(); }, std::move(reopen)};
}

}  // namespace app
