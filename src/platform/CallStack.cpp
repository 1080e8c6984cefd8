#include "platform/CallStack.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

namespace platform {
namespace {

struct Throw {
    const void* exception = nullptr;
    CallStack stack;
};

// Several are kept, because a destructor may throw and catch while another exception is on its way out.
constexpr unsigned kThrowsKept = 8;
thread_local std::array<Throw, kThrowsKept> recentThrows;
thread_local unsigned throwCount = 0;

// An exception_ptr is nothing but the address of the thrown object.
const void* currentExceptionAddress() {
    const std::exception_ptr exception = std::current_exception();
    const void* address = nullptr;
    static_assert(sizeof exception == sizeof address);
    std::memcpy(&address, static_cast<const void*>(&exception), sizeof address);
    return address;
}

void ignoreError(void*, const char*, int) {}

// Appends the functions at one address: several where calls were inlined.
int appendSourceLine(void* text, std::uintptr_t, const char* file, int line, const char* function) {
    if (!function || !file) return 0;
    const std::string_view path = file;
    *static_cast<std::string*>(text) +=
        fmt::format("{} ({}:{})\n", demangle(function), path.substr(path.rfind('/') + 1), line);
    return 0;
}

void appendSymbol(void* text, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol) *static_cast<std::string*>(text) += demangle(symbol) + "\n";
}

std::string describe(const void* returnAddress) {
    static backtrace_state* const symbols = backtrace_create_state(nullptr, 1, ignoreError, nullptr);
    // One byte back is inside the call itself; what follows a call that never returns is another function.
    const std::uintptr_t call = reinterpret_cast<std::uintptr_t>(returnAddress) - 1;
    std::string text;
    backtrace_pcinfo(symbols, call, appendSourceLine, ignoreError, &text);
    if (text.empty()) backtrace_syminfo(symbols, call, appendSymbol, ignoreError, &text);
    return text.empty() ? fmt::format("{}\n", returnAddress) : text;
}

}  // namespace

// Every throw, the standard library's too, goes through __cxa_throw. The program's own definition takes
// precedence over the runtime's, so this one notes the stack before it is unwound, and hands on.
[[noreturn]] void noteAndThrow(void* exception, void* type, void (*destroy)(void*)) asm("__cxa_throw");

void noteAndThrow(void* exception, void* type, void (*destroy)(void*)) {
    using Thrower = void (*)(void*, void*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Thrower>(dlsym(RTLD_NEXT, "__cxa_throw"));
    recentThrows[throwCount++ % kThrowsKept] = {exception, CallStack::here(1)};
    runtimeThrow(exception, type, destroy);
    std::abort();
}

[[gnu::noinline]] CallStack CallStack::here(int skip) {
    CallStack stack;
    stack.end_ = backtrace(stack.returnAddresses_.data(), kMaxDepth);
    // How many frames lie before the caller's depends on the build: a sanitizer adds its own.
    const void* const caller = __builtin_return_address(0);
    while (stack.first_ < stack.end_ && stack.returnAddresses_[stack.first_] != caller) ++stack.first_;
    stack.first_ += skip;
    return stack;
}

CallStack CallStack::ofCurrentException() {
    const void* const exception = currentExceptionAddress();
    // Newest first, since an earlier exception may have had the same address.
    for (unsigned age = 1; age <= kThrowsKept; ++age) {
        const Throw& recent = recentThrows[(throwCount - age) % kThrowsKept];
        if (recent.exception == exception) return recent.stack;
    }
    return {};
}

std::string CallStack::text() const {
    std::string text;
    for (int frame = first_; frame < end_; ++frame) text += describe(returnAddresses_[frame]);
    if (!text.empty()) text.pop_back();
    return text;
}

std::string demangle(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), &std::free);
    return plain ? plain.get() : name;
}

}  // namespace platform
