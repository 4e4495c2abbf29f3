// SPDX-License-Identifier: MIT
#pragma once
// Runs the real program as a test needs it: raw argument bytes, a changed environment, another
// user, a file-size limit, signals ignored from the start, without /proc, standard output to a
// file; always within a time limit, after which it is killed.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProgramRun {
    std::vector<std::string> arguments;
    std::map<std::string, std::optional<std::string>> environment;  // nothing: unset
    std::string standardOutput = "/dev/null";  // empty: closed
    bool nonBlockingOutput = false;
    uid_t user = 0;                 // 0: as the test runs
    rlim_t fileSizeLimit = 0;       // 0: none
    std::vector<int> ignoredSignals;
    bool withoutProc = false;       // /proc hidden under an empty file system of its own
    int secondsAllowed = 30;
    std::string program = VELMORA_PROGRAM;
};

struct ProgramEnd {
    int status = -1;  // as waitpid gives it
    std::string err;
    bool killedForTime = false;
    double seconds = 0;
    int exitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

// Starts the program; `whileRunning`, if given, runs once it has started (the program's pid).
inline ProgramEnd runProgram(const ProgramRun& run, const std::function<void(pid_t)>& whileRunning = {})
{
    const auto started = std::chrono::steady_clock::now();
    int errPipe[2];
    if (::pipe2(errPipe, O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], 2);
        if (run.standardOutput.empty()) {
            ::close(1);
        } else {
            const int out = ::open(run.standardOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            if (run.nonBlockingOutput)
                ::fcntl(1, F_SETFL, ::fcntl(1, F_GETFL) | O_NONBLOCK);
        }
        for (const auto& [name, value] : run.environment)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        for (int signal : run.ignoredSignals)
            std::signal(signal, SIG_IGN);
        if (run.fileSizeLimit) {
            const rlimit limit{run.fileSizeLimit, run.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (run.withoutProc && (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                                ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0))
            ::_exit(97);
        if (run.user != 0 && (::setgid(run.user) != 0 || ::setuid(run.user) != 0))
            ::_exit(99);
        std::vector<char*> argv{const_cast<char*>(run.program.c_str())};
        for (const std::string& a : run.arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(run.program.c_str(), argv.data());
        ::_exit(98);
    }
    ::close(errPipe[1]);
    if (whileRunning)
        whileRunning(child);
    ProgramEnd end;
    const auto deadline = started + std::chrono::seconds(run.secondsAllowed);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{errPipe[0], POLLIN, 0};
        if (left.count() <= 0) {
            ::kill(child, SIGKILL);
            end.killedForTime = true;
            break;
        }
        if (::poll(&p, 1, static_cast<int>(left.count())) > 0) {
            const ssize_t n = ::read(errPipe[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            end.err.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // The pipe closes when the program ends (or hands it on); wait for the program within the time left.
    while (::waitpid(child, &end.status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline && !end.killedForTime) {
            ::kill(child, SIGKILL);
            end.killedForTime = true;
        }
        ::usleep(5000);
    }
    ::close(errPipe[0]);
    end.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return end;
}
