// A developer's overlay that shows the user-class record. It lies over the scene and is no registered window.
#pragma once

#include <array>
#include <string>

#include "app/base/EngineNames.h"

namespace app {

class AdStrategyDebugWnd : public Node {
public:
    // Bought packs, recommended packs, the class, when it was entered, and the first start.
    using Texts = std::array<std::string, 5>;

    AdStrategyDebugWnd();
    void onFrefsh(const Texts& texts);

protected:
    void onEnter() override;
};

}  // namespace app
