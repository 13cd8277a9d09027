/*
 * Wraps an external program as a proof-checking function. Each call starts a new process with two
 * pipes, writes the proof as one line, collects the output and reaps the process. Its answer
 * counts just when the write was complete, the exit code was 0 and some text remains after
 * trailing line ends are trimmed.
 */
#include "games_verifier.hpp"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

services::GamesProofVerifier ProgramVerifier(const std::string& program) {
    return [program](const std::string& proof) -> std::optional<std::string> {
        int in[2], out[2];
        if (pipe(in) != 0) return std::nullopt;
        if (pipe(out) != 0) {
            close(in[0]), close(in[1]);
            return std::nullopt;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string path = program;
        char* argv[] = {path.data(), nullptr};
        pid_t pid = 0;
        int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops its copies of the child's ends; while it held out[1] open, read would
        // not see end of file after the checker exits.
        close(in[0]);
        close(out[1]);
        if (rc != 0) {
            close(in[1]), close(out[0]);
            return std::nullopt;
        }
        std::string line = proof + "\n";
        bool wrote = write(in[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
        close(in[1]);
        std::string answer;
        char buf[256];
        pollfd p{out[0], POLLIN, 0};
        // The size is tested before each read of up to 256 bytes, so an answer can reach 1023 +
        // 256 = 1279 bytes.
        while (answer.size() < 1024 && poll(&p, 1, 10000) > 0) {  // a stuck checker fails the login
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            answer.append(buf, static_cast<std::size_t>(n));
        }
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
        if (!wrote || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty()) return std::nullopt;
        return answer;
    };
}
