/*
 * Runs callbacks that throw through guarded() and checks the message and call stack that it passes
 * to the error hook. The fixture installs a hook that records both strings, each report
 * overwriting the one before, and puts the earlier hook back at the end. The log is checked
 * instead when the hook itself throws.
 */
#include <vector>

#include <gmock/gmock.h>

#include "platform/Errors.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Oddity {};

// Kept out of line so that it has a stack frame of its own, whose name the report can show.
[[gnu::noinline]] void throwsItsOwn() {
    throw std::runtime_error("no coins");
}

[[gnu::noinline]] void throwsInTheLibrary() {
    // The text parses as 3, and at(3) on an empty vector throws from library code, with this
    // function as the nearest frame of ours.
    std::vector<int>().at(std::stoi("3")) = 1;
}

[[gnu::noinline]] void throwsAnOddity() {
    throw Oddity();
}

struct CatchesWhileUnwinding {
    // Throws and catches a second exception while the first is still on its way out; the report
    // must still describe the first.
    ~CatchesWhileUnwinding() { EXPECT_THROW(throwsAnOddity(), Oddity); }
};

void throwsPastAnotherThrow() {
    const CatchesWhileUnwinding onTheWayOut;
    throwsItsOwn();
}

class Errors : public testing::Test {
protected:
    ~Errors() override { setErrorHook(before_); }

    std::string message_;
    std::string stack_;
    // Declared after the two strings, so they already exist when the hook that writes to them is
    // installed.
    const ErrorHook before_ = setErrorHook([this](const std::string& message, const std::string& stack) {
        message_ = message;
        stack_ = stack;
    });
};

TEST_F(Errors, AReportNamesTheFunctionThatThrewAndNotTheOneThatCaught) {
    const struct {
        void (*callback)();
        const char* message;
        const char* thrower;
    } cases[] = {
        {throwsItsOwn, "no coins", "throwsItsOwn"},
        {throwsInTheLibrary, "range", "throwsInTheLibrary"},
        {throwsAnOddity, "::Oddity", "throwsAnOddity"},
        {throwsPastAnotherThrow, "no coins", "throwsItsOwn"},
    };
    for (const auto& example : cases) {
        guarded(example.callback);
        EXPECT_THAT(message_, HasSubstr(example.message));
        EXPECT_THAT(stack_, AllOf(HasSubstr(example.thrower), Not(HasSubstr("platform::CallStack"))));
    }
    // Still the report of the last case, whose innermost frame must be the original throw.
    EXPECT_THAT(stack_.substr(0, stack_.find('\n')),
                AllOf(HasSubstr("throwsItsOwn"), HasSubstr("ErrorsTest.cpp:")));
}

TEST_F(Errors, AHookThatThrowsDoesNotEndTheGame) {
    LogCapture log;
    setErrorHook([](const std::string&, const std::string&) { throw std::runtime_error("hook broke"); });
    guarded(throwsItsOwn);
    EXPECT_THAT(log.faults, ElementsAre(HasSubstr("hook broke")));
}

}  // namespace
}  // namespace platform
