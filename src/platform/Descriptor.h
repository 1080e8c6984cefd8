// Owns a file descriptor.
#pragma once

#include <unistd.h>

namespace platform {

class Descriptor {
public:
    // Takes the result of the call that opened it, a failure included.
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

}  // namespace platform
