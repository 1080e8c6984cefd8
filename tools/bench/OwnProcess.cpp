/*
 * Forks a child to do the work and takes the bytes that it sends back through a pipe. The child's
 * exit status says whether those bytes are a result or the text of an error.
 */
#include "bench/OwnProcess.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

// Sends the result, or the reason why there is none.
[[noreturn]] void answer(const std::function<std::string()>& work, int pipeEnd) {
    std::string reply;
    int status = 0;
    try {
        reply = work();
    } catch (const std::exception& error) {
        reply = error.what();
        status = 1;
    }
    // _exit skips the destructors and exit handlers that the child has inherited from its parent.
    // A reply that went out only in part counts as a failure.
    _exit(write(pipeEnd, reply.data(), reply.size()) == std::ssize(reply) ? status : 1);
}

std::string readToEnd(int pipeEnd) {
    std::string bytes;
    std::array<char, BUFSIZ> block{};
    for (ssize_t count = 0; (count = read(pipeEnd, block.data(), block.size())) > 0;) {
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace

std::string bytesFromOwnProcess(const std::function<std::string()>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) answer(work, ends[1]);
    // The parent's copy of the writing end must go before the read, which would otherwise never
    // meet the end of the pipe. Reading comes before waitpid because a child with a reply larger
    // than the pipe's buffer cannot exit until somebody reads it.
    close(ends[1]);
    std::string reply = readToEnd(ends[0]);
    close(ends[0]);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("cannot start a process");
    if (WIFSIGNALED(status)) throw std::runtime_error(strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0) throw std::runtime_error(reply);
    return reply;
}

double peakMemory() {
    constexpr double kKilobyte = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * kKilobyte;
}

}  // namespace bench
