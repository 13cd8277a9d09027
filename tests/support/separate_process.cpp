/*
 * Runs the body in a forked child, sums up its outcome as an exit code, and has the parent poll
 * for that code until a deadline and turn it into a test result.
 */
#include "support/separate_process.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace support {

void RunInSeparateProcess(const std::function<void()>& body, int timeoutSeconds) {
    // Text still buffered here would be copied by fork and could be printed twice.
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        body();
        std::fflush(nullptr);
        // _exit skips exit handlers and static destructors, and does not flush stdio, hence the
        // flush above.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the launch did not end within " << timeoutSeconds << " s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(status)) {
        FAIL() << "the launch died of signal " << WTERMSIG(status);
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the launch reported failures (see above)";
}

}  // namespace support
