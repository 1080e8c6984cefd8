// An X server of the test's own, which is this process's display while it exists.
#pragma once

#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ScopedVariable.h"

class VirtualDisplay {
public:
    static constexpr int kHeight = 1000;

    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("Cannot make a pipe");
        const std::string descriptor = std::to_string(ready[1]);
        const std::string screen = "1600x" + std::to_string(kHeight) + "x24";
        server_ = fork();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(),
                   "-noreset", nullptr);
            _exit(1);
        }
        close(ready[1]);
        // The server picks a free number, and writes it once it takes connections.
        std::string name = ":";
        for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ready[0]);
        if (name == ":") throw std::runtime_error("Cannot start Xvfb");
        display_.emplace("DISPLAY", name.c_str());
    }
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    // Moves the mouse, presses keys or changes a window, with a chain of xdotool's commands.
    bool xdotool(const std::string& commands) const {
        return std::system(("xdotool " + commands).c_str()) == 0;
    }

private:
    pid_t server_;
    ScopedVariable driver_{"SDL_VIDEODRIVER", nullptr};
    std::optional<ScopedVariable> display_;
};
