#include "app/ui/msgwnd/ChallengeRecordWnd.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/manager/UIManager.h"
#include "app/rules/ChallengeColumn.h"
#include "app/rules/ChallengeStage.h"
#include "app/ui/ChallengeKeys.h"
#include "app/ui/WordCard.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "engine/widget/ScrollView.h"

namespace app {
namespace {

using rules::GuessDigit;
using Guesses = std::vector<rules::RecordedGuess>;

// With its card panel as high as it is in the layout.
constexpr float kSectionHeight = 500;

std::unique_ptr<WordCard> makeCard(char letter, GuessDigit digit) {
    auto card = std::make_unique<WordCard>(letter);
    if (digit == GuessDigit::Right) card->right();
    if (digit == GuessDigit::Contained) card->contain();
    return card;
}

// Fits the panel around a line of cards for each guess, and returns the height that this has saved.
float fillCards(Node& panel, const Guesses& guesses) {
    const Size laidOut = panel.size();
    std::vector<std::string> words;
    float width = 0;
    for (const rules::RecordedGuess& guess : guesses) {
        words.push_back(guess.word);
        width = std::clamp(NORMAL_BOUND * static_cast<float>(guess.word.size()), width, laidOut.width);
    }
    const rules::ChallengeColumn column(words, width);
    panel.setSize({width, column.height()});

    int line = 0;
    for (const rules::RecordedGuess& guess : guesses) {
        const auto& row = column.row(++line);
        const std::vector<GuessDigit> digits = guess.digits();
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const Vec2 at{row.cellX(static_cast<int>(i) + 1), row.y};
            addAt(panel, makeCard(guess.word[i], digits[i]), {at, row.scale()});
        }
    }
    return laidOut.height - column.height();
}

// Returns the section's height.
float fillSection(const Node& section, int row, const Guesses& guesses) {
    auto& title = need<Label>(section, "Text_Stage");
    Node& panel = need(section, "Panel_Card");
    title.setText(fmt::format("------  Word {}  ------", row));
    const float spare = fillCards(panel, guesses);
    title.setY(title.position().y - spare);
    panel.setY(panel.position().y - spare);
    return kSectionHeight - spare;
}

void fillScroll(ScrollView& scroll, const rules::ChallengeGuessRecord& record) {
    Node& part = need(scroll, "Node_Part");
    float height = 0;
    int row = 0;
    for (const Guesses& guesses : record.rows) {
        Node& section = scroll.inner().addClone(part);
        height += fillSection(section, ++row, guesses);
        section.setY(-height);
    }
    part.removeFromParent();

    const float lift = std::max(height, scroll.size().height);
    scroll.setInnerSize({scroll.size().width, lift});
    for (Node* section : scroll.inner().children()) section->setY(section->position().y + lift);
}

}  // namespace

ChallengeRecordWnd::ChallengeRecordWnd() {
    const Node& ui = buildPopup("ui/challenge/ChallengeRecord", UIManager::getUIConfig().popupScale);
    closeOnClick("Button_Close", kPressZoom);

    const auto record = rules::ChallengeGuessRecord::parse(userdata_util::get_str(challenge_key::kRecord));
    need(ui, "Text_Empty").setVisible(record.rows.empty());
    fillScroll(need<ScrollView>(ui, "Scroll_Record"), record);
}

}  // namespace app
