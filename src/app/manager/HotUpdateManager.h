// Runs the update chain without a screen, and so without dialogs. The game itself updates from the loading
// screen instead.
#pragma once

#include "app/update/UpdateController.h"

namespace app {

enum class HotUpdateState { Update = 1, Updating = 2, UpdateFinish = 3, LogIn = 4, LoadRes = 5 };

class HotUpdateManager : public UpdateController {
public:
    void start() {
        state_ = HotUpdateState::Updating;
        runUpdate();
    }
    HotUpdateState state() const { return state_; }

private:
    void finishUpdate() override { state_ = HotUpdateState::UpdateFinish; }
    void showDialog(DialogParams) override {}
    void showReconnectDialog() override {}

    HotUpdateState state_ = HotUpdateState::Update;
};

}  // namespace app
