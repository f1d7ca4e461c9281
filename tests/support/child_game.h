#pragma once
// The jogtrail executable run as a process of its own, as a player's shell would start it: its
// transcript read line by line as it comes, signals sent to it, its exit status read.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

/// The jogtrail executable of this build.
std::filesystem::path game_binary();
/// An example script of the project (examples/NAME).
std::filesystem::path example(const std::string& name);
/// The whole number just before " `word`" in a transcript line ("2 rows", "85 steps"); -1 when
/// there is none.
long number_before(const std::string& line, const std::string& word);

class ChildGame {
public:
    /// Starts the game with `args`; its standard error goes to `err_file`.
    ChildGame(const std::vector<std::string>& args, const std::filesystem::path& err_file);
    /// A game still running is killed and waited for.
    ~ChildGame();
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    /// The next line of the transcript without its line end; nullopt at its end or when none came
    /// within `timeout`.
    std::optional<std::string> next_line(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    /// Reads lines until one contains `text`; false when the transcript ended or timed out first.
    bool wait_for(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(60));
    /// Every line read so far.
    const std::vector<std::string>& lines() const { return lines_; }

    void signal(int signal);
    /// Waits for the end: the exit code, or minus the signal that ended it.
    int wait();
    /// What the game wrote to its standard error (complete once it has ended).
    std::string err() const;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    std::filesystem::path err_file_;
    std::optional<int> status_;
};

}  // namespace testsupport
