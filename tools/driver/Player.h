// Plays the level screens by taps alone, through the driver. It reads the answer from the saves and the
// tables; whatever it cannot do throws a DriverError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/Driver.h"

namespace driver {

class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    // Of the level in progress.
    int level() const;
    std::string answer() const;
    // The keyboard's letters, in the order dealt.
    std::string keys() const;

    // From the keys and as long as `answer`, the level's by default: a dictionary word that is neither that
    // nor in `avoid`, and a row of letters that is no word.
    std::string wrongWord(const std::vector<std::string>& avoid = {}, std::string answer = "") const;
    std::string nonWord(std::string answer = "") const;

    // Taps the keys, and does not wait.
    void type(std::string_view letters);
    // Types a full row, and waits until it has been judged and cleared.
    void guess(std::string_view word);
    // Plays wrong words until the revive offer is up and takes taps.
    void runOutOfGuesses();

    // Types the answer, and waits until the success panel is up.
    void solve();
    // Closes the success panel without a video, and waits for whatever comes after its coins.
    void closeSuccessPanel();
    // Closes the sale offer and the rate prompt, and goes through an item's lesson, until the
    // level takes taps.
    void clearTheWay();
    // All three: from one level to the next, or to the pop-up that follows the last.
    void win();
    // Types the remaining answers of the daily challenge's stage, and waits until the success panel is up.
    void solveStage();
    // Follows the hand through one level of the tutorial, until the success panel is up.
    void followLesson();

private:
    bool shows(const std::string& path) const { return driver_.find(path) != nullptr; }
    void await(const std::function<bool()>& condition, const std::string& what);
    engine::Node& keyboard() const;

    Driver& driver_;
};

}  // namespace driver
