/*
 * Forks a child that runs body and sends its text back through a pipe; a nonzero exit status makes
 * the parent discard the text. Changes body makes in memory stay in the child.
 */
#include "tests/support/other_user.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

namespace testsupport {

namespace {
constexpr uid_t kNobody = 65534;
}

std::optional<std::string> as_other_user(const std::function<std::string()>& body) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(pipe_fds[0]);
        // The group goes first: after setuid the process no longer has the right to change it.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        const std::string said = body();
        std::string_view left = said;
        while (!left.empty()) {
            const ssize_t n = ::write(pipe_fds[1], left.data(), left.size());
            if (n <= 0) ::_exit(4);
            left.remove_prefix(static_cast<std::size_t>(n));
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    std::string said;
    char buf[4096];
    // Reading comes before waitpid: a child with more text than the pipe holds would otherwise
    // block forever.
    for (ssize_t n; (n = ::read(pipe_fds[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return said;
}

}  // namespace testsupport
