/*
 * Serves commands from standard input until it ends, one reply line for each line that is not
 * blank. A StartError is answered first and then ends the process with code 1, as does any other
 * standard exception that reaches main.
 */
#include <iostream>

#include "driver/Protocol.h"

namespace {

void serve(driver::Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            // std::endl flushes, so a script that waits for this reply before sending its next
            // command is not left hanging.
            std::cout << driver::answer(driver, line) << std::endl;
        } catch (const platform::StartError& error) {
            // The script hears why before the run ends.
            std::cout << driver::failure(driver, error.what()) << std::endl;
            throw;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = app::parseOptions(argc, argv, app::Mode::Driven);
        if (!options) return 0;
        driver::Driver driver(*options);
        serve(driver);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quembry-drive: " << error.what() << '\n';
        return 1;
    }
}
