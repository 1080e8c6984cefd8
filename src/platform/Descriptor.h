// Owns a file descriptor.
#pragma once

#include <cerrno>
#include <string_view>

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

    // Writes all of the bytes, or leaves the reason in errno.
    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int number_;
};

}  // namespace platform
