/*
 * Starts the game with fork and exec, its standard output on a pipe that the parent polls and cuts
 * into lines. next_line does the reading and keeps unfinished text in pending_ between calls;
 * wait_for repeats it under one deadline. wait collects the exit status once and stores it in
 * status_, which from then on stops signal and the destructor from sending anything to that
 * process id.
 */
#include "tests/support/child_game.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

std::filesystem::path game_binary() {
    if (const char* given = std::getenv("JOGTRAIL_BINARY")) return given;
#ifdef JOGTRAIL_BINARY
    return JOGTRAIL_BINARY;
#else
    return "build/jogtrail";
#endif
}

std::filesystem::path example(const std::string& name) {
    const char* source = std::getenv("JOGTRAIL_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "examples" / name;
}

long number_before(const std::string& line, const std::string& word) {
    // Takes the last match: in "run 85 steps" the space before "steps" is at 6, the digits start
    // at 4, and the result is 85. In "2 rows" find_last_not_of finds nothing, and npos + 1 wraps
    // to 0, the start of the line.
    const auto at = line.rfind(" " + word);
    if (at == std::string::npos || at == 0) return -1;
    const auto start = line.find_last_not_of("0123456789", at - 1) + 1;
    if (start >= at) return -1;
    return std::stol(line.substr(start, at - start));
}

ChildGame::ChildGame(const std::vector<std::string>& args, const std::filesystem::path& err_file)
    : err_file_(err_file) {
    const std::string binary = game_binary().string();
    std::vector<std::string> words = {binary};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until execv.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int fds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the game; dup2 below clears the flag
    // on the copy at standard output.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the game");
    const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the game");
    if (pid_ == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (err >= 0) ::close(err);
    // The parent's write end is closed by now; while it stayed open, read would never see the end
    // of the output.
    out_ = fds[0];
}

ChildGame::~ChildGame() {
    if (!status_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    if (out_ >= 0) ::close(out_);
}

std::optional<std::string> ChildGame::next_line(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Buffered lines come before the clock, so one is returned even with a zero timeout.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            lines_.push_back(line);
            return line;
        }
        if (out_ < 0) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buf[4096];
        const ssize_t got = ::read(out_, buf, sizeof buf);
        if (got <= 0) {
            ::close(out_);
            out_ = -1;
            if (!pending_.empty()) {
                lines_.push_back(pending_);
                std::string last = std::move(pending_);
                pending_.clear();
                return last;
            }
            return std::nullopt;
        }
        pending_.append(buf, static_cast<std::size_t>(got));
    }
}

bool ChildGame::wait_for(const std::string& text, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        auto line = next_line(left);
        if (!line) return false;
        if (line->find(text) != std::string::npos) return true;
    }
}

void ChildGame::signal(int signal) {
    if (!status_) ::kill(pid_, signal);
}

int ChildGame::wait() {
    if (!status_) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // A game ended by SIGKILL (9) gives -9; one that could not be executed gives 127, from the
        // child's _exit.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
    }
    return *status_;
}

std::string ChildGame::err() const {
    std::ifstream in(err_file_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testsupport
