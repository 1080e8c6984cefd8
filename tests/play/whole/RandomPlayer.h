// A player who does anything at any moment, on a phone that does too. It makes enough sense to get deep into
// the game: most taps go to something that takes them, and it knows words and answers. Each move is logged.
#pragma once

#include "app/rules/Random.h"
#include "driver/Driver.h"

class RandomPlayer {
public:
    RandomPlayer(driver::Driver& driver, app::rules::Random& random) : driver_(driver), random_(random) {}

    // Makes one move and lets a moment pass. Returns its number of inputs: touches, key presses and absences.
    int move();
    // Sets every switch of the phone anew.
    void changePhone();

private:
    void tapSomething();
    void tapTwice();
    void tapAnywhere() { tap(anywhere()); }
    void drag();
    void holdDown();
    void pressBack();
    void typeAnswer();
    void typeWord();
    void typeUntilOutOfGuesses();
    void typeNonsense();
    void leaveBriefly();
    void leaveForLong();
    void leaveUntilMidnight();
    void openHiddenWindow();
    void lookOn();
    void pause();

    void tap(engine::Vec2 at);
    void touch(engine::Touch::Phase phase, engine::Vec2 at);
    void type(std::string_view letters);
    void leave(double seconds);
    engine::Vec2 anywhere();
    engine::Vec2 somethingTouchable();
    // Of the keyboard, where one takes taps; an empty text where none does.
    std::string letters() const;

    bool oneIn(int times) { return random_.between(1, times) == 1; }
    template <class List>
    auto pick(const List& list) {
        return list[random_.index(list.size())];
    }

    driver::Driver& driver_;
    app::rules::Random& random_;
    int inputs_ = 0;
};
