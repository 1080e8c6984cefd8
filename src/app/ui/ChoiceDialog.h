// A question over the dimmed screen. It is no registered window and needs no blur, so it also serves in the
// loading scene.
#pragma once

#include <string>

#include "app/base/BaseWnd.h"
#include "app/define/DialogParams.h"

namespace app {

class ChoiceDialog : public BaseWnd {
public:
    // Every button closes the dialog, except a no button that leads out of the game: the player comes back to
    // the same question.
    enum class NoButton { Closes, LeadsAway };

    ChoiceDialog(const std::string& layout, const DialogParams& params, NoButton noButton);

    void onBackKey() override;

private:
    void showTexts(const DialogParams& params);
    void answer(const DialogParams::Reaction& reaction);

    DialogParams::Reaction onClose_;
    bool closable_;
};

}  // namespace app
