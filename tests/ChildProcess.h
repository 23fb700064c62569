#pragma once

// Runs a piece of a test in a child process: for what may kill or limit the process it runs in.

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testing_support {

struct ChildResult {
    int exitCode = -1;
    std::string log;
};

// Runs `body` in a child process whose standard error is collected; its return value is the exit code.
template <typename Body>
ChildResult runInChild(Body body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::_exit(body());
    }
    ::close(pipeEnds[1]);
    ChildResult result;
    char buffer[1024];
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        result.log.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace testing_support
