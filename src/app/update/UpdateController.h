// What the managers that drive the update chain share: starting it, and what each of its events leads to.
#pragma once

#include "app/base/BaseManager.h"
#include "app/define/DialogParams.h"
#include "app/define/update_define.h"

namespace app {

class UpdateController : public base::BaseManager {
public:
    virtual ~UpdateController() = default;

    void update_callback(const UpdateEvent& event);
    // Opens the game's page in the platform's store.
    static void entry_platstore();
    static void exit_game();

protected:
    // Starts the chain and turns NEED_UPDATE off; with the switch off already, the update is finished.
    void runUpdate();

    // The installed game is to be played as it stands.
    virtual void finishUpdate() = 0;
    // Asks whether to go on with the chain.
    virtual void showDialog(DialogParams params) = 0;
    virtual void showReconnectDialog() = 0;
    virtual void onUpdateProgress(double /*percent*/) {}
    // Ends the chain, unless a manager has something better to offer.
    virtual void onUpdateStalled(bool missedPatch);

private:
    void onWaitingUpdate();
};

}  // namespace app
