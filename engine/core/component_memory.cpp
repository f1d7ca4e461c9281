// Components are made and freed on the game's thread, but tests and tools make worlds on other
// threads too: a lock keeps the shared runs whole (taking it costs far less than making a
// component). Under the address checker every component gets its own block from the system, so
// a component used after it was freed is still caught.
#include "engine/core/component_memory.h"

#include <mutex>
#include <new>
#include <vector>

namespace engine::component_memory {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnBlocks = true;
#else
constexpr bool kOwnBlocks = false;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 1024;  // bigger components get blocks of their own
constexpr std::size_t kRunBytes = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

class Runs {
public:
    void* take(std::size_t size) {
        const std::size_t cls = (size + kGrain - 1) / kGrain;
        std::lock_guard lock(mutex_);
        if (FreeBlock* f = free_[cls]) {
            free_[cls] = f->next;
            return f;
        }
        const std::size_t bytes = cls * kGrain;
        if (left_ < bytes) {
            // The rest of the old run is too small for this block: it stays unused.
            next_ = static_cast<char*>(::operator new(kRunBytes));
            left_ = kRunBytes;
        }
        void* block = next_;
        next_ += bytes;
        left_ -= bytes;
        return block;
    }
    void give_back(void* block, std::size_t size) noexcept {
        const std::size_t cls = (size + kGrain - 1) / kGrain;
        std::lock_guard lock(mutex_);
        auto* f = static_cast<FreeBlock*>(block);
        f->next = free_[cls];
        free_[cls] = f;
    }

private:
    std::mutex mutex_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    FreeBlock* free_[kLargest / kGrain + 1] = {};
};

// Made once and never taken down: components of objects that outlive the program's own
// teardown (a world in a static) still give their blocks back to it.
Runs& runs() {
    static Runs* r = new Runs;
    return *r;
}

}  // namespace

void* allocate(std::size_t size) {
    if (kOwnBlocks || size > kLargest) return ::operator new(size);
    return runs().take(size == 0 ? 1 : size);
}

void release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (kOwnBlocks || size > kLargest) return ::operator delete(block);
    runs().give_back(block, size == 0 ? 1 : size);
}

}  // namespace engine::component_memory
