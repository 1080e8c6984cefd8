/*
 * Turns the exception being handled into a message and the stack of its throw, and gives both to
 * one process-wide hook, or to the log when none is set. Reporting must happen inside a catch
 * block, since both are read from the current exception.
 */
#include "platform/Errors.h"

#include <cstdio>
#include <utility>

#include <cxxabi.h>

#include "platform/CallStack.h"
#include "platform/Log.h"

namespace platform {
namespace {

ErrorHook& currentHook() {
    static ErrorHook hook;
    return hook;
}

std::string currentMessage() {
    try {
        // Rethrowing is how the type is found out; with no exception in flight it would terminate
        // the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of type " + demangle(abi::__cxa_current_exception_type()->name());
    }
}

void logCurrentException() {
    fault("{}\n{}", currentMessage(), CallStack::ofCurrentException().text());
}

void callHook() {
    // A copy, because the hook may replace itself.
    const ErrorHook hook = currentHook();
    if (!hook) return logCurrentException();
    try {
        hook(currentMessage(), CallStack::ofCurrentException().text());
    } catch (...) {
        // The current exception is now the hook's own, so that is the one logged.
        logCurrentException();
    }
}

}  // namespace

ErrorHook setErrorHook(ErrorHook hook) {
    return std::exchange(currentHook(), std::move(hook));
}

std::string callStack() {
    return CallStack::here(1).text();
}

void reportCurrentException() noexcept {
    try {
        callHook();
    } catch (...) {
        std::fputs("fault: an error could not be reported\n", stderr);
    }
}

}  // namespace platform
