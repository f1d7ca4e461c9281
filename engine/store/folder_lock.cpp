#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

std::string os_message(int error) { return std::generic_category().message(error); }

long read_holder(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    long pid = 0;
    const std::string_view digits(text, static_cast<std::size_t>(got));
    const auto end = digits.find_first_not_of("0123456789");
    std::from_chars(digits.data(), digits.data() + (end == std::string_view::npos ? digits.size() : end), pid);
    return pid;
}

}  // namespace

FolderLock::~FolderLock() { release(); }

FolderLock::Outcome FolderLock::take(const std::filesystem::path& folder) {
    release();
    holder_ = 0;
    problem_.clear();
    file_ = folder / file_name;
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem_ = "cannot make the folder: " + ec.message();
        return Outcome::failed;
    }
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem_ = "cannot open " + file_.string() + ": " + os_message(errno);
        return Outcome::failed;
    }
    int rc = 0;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) holder_ = read_holder(fd);
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::in_use;
        problem_ = "cannot lock " + file_.string() + ": " + os_message(error);
        return Outcome::failed;
    }
    // Ours now: say whose it is for a game that finds it taken.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        problem_ = "cannot write the process id into " + file_.string() + ": " + os_message(errno);
    fd_ = fd;
    return Outcome::held;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    // The file stays: removing it could let a third game lock a new file while a second one
    // still holds the old. An old process id left in it does no harm: the lock is what counts.
    [[maybe_unused]] const int emptied = ::ftruncate(fd_, 0);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
