/*
 * Builds the dialog from a layout and wires its four buttons, showing either a yes/no pair or a
 * single middle button. Reactions that close the dialog pass through one method, which takes it
 * off the screen before it runs the caller's function. The back key takes the same path as the
 * close button.
 */
#include "app/ui/ChoiceDialog.h"

#include "app/utils/UiEffects.h"
#include "app/utils/UiHelpers.h"

namespace app {
namespace {

constexpr float kDimming = 170;

constexpr const char* kYes = "Button_yes";
constexpr const char* kNo = "Button_no";
constexpr const char* kMiddle = "Button_sub";
constexpr const char* kClose = "Button_close";

}  // namespace

ChoiceDialog::ChoiceDialog(const std::string& layout, const DialogParams& params, NoButton noButton)
    : onClose_(params.clsFun), closable_(params.isshowclosebtn) {
    setName("ChoiceDialog");
    addChild(createMask(kDimming));
    SetOpenWnd(addLayout(layout));
    showTexts(params);

    const auto wire = [this](const char* name, bool shown, DialogParams::Reaction action) {
        Widget& button = need<Widget>(*this, name);
        button.setVisible(shown);
        SimpleClicked(button, std::move(action), kPressZoom);
    };
    const auto closing = [this](const DialogParams::Reaction& reaction) -> DialogParams::Reaction {
        return [this, reaction] { answer(reaction); };
    };
    // The middle button's caption picks the form: with any text in it, yes and no are hidden.
    const bool isPair = params.mBStr.empty();
    // Without a reaction of its own the no button closes the dialog even under LeadsAway, as the
    // tap would otherwise do nothing.
    const bool noStays = noButton == NoButton::LeadsAway && params.noFun;
    wire(kYes, isPair, closing(params.yesFun));
    wire(kNo, isPair, noStays ? params.noFun : closing(params.noFun));
    wire(kMiddle, !isPair, closing(params.subFun));
    wire(kClose, closable_, closing(onClose_));
}

// Ignored where the close button is hidden, so such a question has to be answered.
void ChoiceDialog::onBackKey() {
    if (closable_) answer(onClose_);
}

void ChoiceDialog::showTexts(const DialogParams& params) {
    const auto show = [this](const char* label, const std::string& text) {
        // An empty text leaves the label as the layout has it.
        if (!text.empty()) need<Label>(*this, label).setText(text);
    };
    show("Text_title", params.strTitle);
    show(params.isshowtoptip ? "Text_top" : "Text_message", params.strTipCon);
    show("Text_no", params.lBStr);
    show("Text_yes", params.rBStr);
    show("Text_sub", params.mBStr);
}

// An empty reaction is allowed; the dialog then just closes.
void ChoiceDialog::answer(const DialogParams::Reaction& reaction) {
    removeFromParent();
    if (reaction) reaction();
}

}  // namespace app
