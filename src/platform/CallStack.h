// Call stacks: cheap to take, and given their names only when somebody is going to read them.
#pragma once

#include <array>
#include <string>

namespace platform {

class CallStack {
public:
    // The stack from the caller outward, less its first `skip` functions.
    static CallStack here(int skip = 0);
    // The stack at the throw of the exception being handled; empty if that is no longer known.
    static CallStack ofCurrentException();

    // One function a line, innermost first, with its file and line where the program knows them.
    std::string text() const;

private:
    static constexpr int kMaxDepth = 64;

    std::array<void*, kMaxDepth> returnAddresses_{};
    int first_ = 0;
    int end_ = 0;
};

// A symbol or a type as the source spells it.
std::string demangle(const char* name);

}  // namespace platform
