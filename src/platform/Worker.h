// Runs one slow piece of work on a thread of its own. The work touches nothing but what it was given, and
// files.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class Worker {
public:
    // Says whether it succeeded.
    using Work = std::function<bool(const std::stop_token&)>;

    explicit Worker(Work work);

    // Gives the result once, when there is one, and passes on what the work has logged. Work that threw has
    // failed.
    std::optional<bool> poll();
    // Asks the work to end early. The destructor does too, and waits for it.
    void stop() { thread_.request_stop(); }

private:
    struct Outcome {
        bool succeeded = false;
        std::vector<std::string> log;
    };

    static Outcome run(const Work& work, const std::stop_token& stop);

    std::future<Outcome> outcome_;
    std::jthread thread_;
};

}  // namespace platform
