// Runs one HTTP request at a time from the game's frame. Nothing is called back once it has been cancelled,
// replaced or destroyed, or after a restart; its callbacks may do any of these.
#pragma once

#include <functional>
#include <memory>

#include "platform/HttpTransfer.h"
#include "platform/Lifetime.h"

namespace app {

class WebRequest {
public:
    using Done = std::function<void(platform::HttpResponse)>;
    using Progress = std::function<void(platform::HttpProgress)>;

    static constexpr double kDefaultTimeOut = 10;

    // It fails after `timeOut` seconds in which nothing arrived, so a large file on a slow line gets through.
    void start(platform::HttpRequest request, Done done, double timeOut = kDefaultTimeOut,
               Progress progress = {});
    void cancel();
    bool isActive() const { return transfer_ != nullptr; }

private:
    void poll(double timeOut, const Done& done, const Progress& progress);

    platform::Lifetime polling_;
    std::unique_ptr<platform::HttpTransfer> transfer_;
    platform::HttpProgress lastProgress_;
    double lastHeard_ = 0;
};

}  // namespace app
