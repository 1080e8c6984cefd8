// The loading scene, shown once per start. It holds the loading screen.
#pragma once

#include "app/base/EngineNames.h"

namespace app {

class EnterScene : public engine::Scene {
public:
    static constexpr std::string_view kName = "EnterScene";

    EnterScene();

protected:
    void onEnter() override;
    void onExit() override;
};

}  // namespace app
