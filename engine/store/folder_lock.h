#pragma once
// One game per data folder: a lock file in the folder, held while the game runs and holding the
// process id of the game that holds it, so that a second game on the same folder can say whose
// it is instead of overwriting the first game's progress.

#include <filesystem>
#include <string>

namespace engine {

/// Holds a folder's lock file ("<folder>/jogtrail.lock") for as long as it lives. The lock is the
/// system's: a game that ends in any way, killed included, lets go of it.
class FolderLock {
public:
    enum class Outcome {
        held,     ///< the folder is ours until this object goes
        in_use,   ///< another process holds it (`holder()` says which, when it could be read)
        failed,   ///< the lock file could not be made or locked (`problem()` says why)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Takes the lock of `folder`, making the folder when it is missing; lets go of a lock held
    /// before.
    Outcome take(const std::filesystem::path& folder);
    /// Lets go of the lock (also done by the destructor).
    void release();

    bool held() const { return fd_ >= 0; }
    /// The process id written by the game that holds the folder; 0 when unknown.
    long holder() const { return holder_; }
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& file() const { return file_; }

    /// The lock file's name inside a data folder.
    static constexpr const char* file_name = "jogtrail.lock";

private:
    int fd_ = -1;
    long holder_ = 0;
    std::string problem_;
    std::filesystem::path file_;
};

}  // namespace engine
