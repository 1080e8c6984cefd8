// The first two levels, played as scripted lessons: a hand shows the one key that can be tapped, and pictures
// explain the guess counter and the colours.
#pragma once

#include <vector>

#include "app/ui/GameWnd.h"

namespace app {

class TutorialWnd : public GameWnd {
public:
    static constexpr int kLastLesson = 2;

    void ctor() override;
    void nextLevel() override;

protected:
    void initUI() override;
    void initData() override;
    std::string getCardsData(int keyboardSize, const std::string& answer) override;
    void initCards(const std::string& letters) override;
    void resizeCards() override;
    void putChar(char letter) override;

private:
    struct Step {
        enum class Kind { GuessCounter, Tap, Tip };
        Kind kind = Kind::Tap;
        char letter = 0;
        // A tip, and the slot of the logged guess that it stands on.
        const char* picture = nullptr;
        int slot = 0;
    };

    std::vector<Step> getStepInfo() const;
    void setStep();
    void clearTap();
    void setGuess();
    void setTap(char letter);
    void setCenter(const char* picture, int slot);
    void setLogMask();
    void clickSkip();

    // The keys with the hand and Skip, and the tip with Continue.
    Node* tap_ = nullptr;
    Node* center_ = nullptr;
    Node* keys_ = nullptr;
    Skeleton* hand_ = nullptr;
    Widget* skip_ = nullptr;
    Sprite* tip_ = nullptr;
    Widget* continue_ = nullptr;
    Node* maskHolder_ = nullptr;

    std::vector<Step> steps_;
    // How many steps have begun, and how many of them were taps.
    std::size_t step_ = 0;
    int taps_ = 0;
    std::function<void()> onContinue_ = [] {};
};

}  // namespace app
