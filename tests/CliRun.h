#pragma once

// Runs the game as people and scripts do, through the shell, and keeps what it printed and how it ended.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs the shell command `command` with its standard error sent to `errFile` (removed afterwards).
inline CliRun runCli(const std::string& command, const std::filesystem::path& errFile) {
    CliRun run;
    FILE* pipe = ::popen((command + " 2>" + errFile.string()).c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errFile);
    return run;
}
