/*
 * Plays out each load and show as a timed task on one worker thread, moving an advert from idle
 * through loading, loaded and showing back to idle. load() and show() change the advert's state
 * under its own lock, read the settings under the core's lock, then schedule a task carrying a
 * ticket. The task comes back through finish_load() or close(), which ignore it when the ticket or
 * state has moved on. Where both locks are held, the advert's is taken first; the opposite order
 * could deadlock. Adverts share the core, so they can outlive the service, but nothing they
 * schedule then runs.
 */
#include "engine/platform/local_advert_service.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

using Clock = std::chrono::steady_clock;

// The worker: runs timed tasks in order of their due time, one at a time, off the main thread.
struct LocalAdvertService::Core {
    // Guards the fields below it; the adverts lock it too, for the counts and settings.
    mutable std::mutex mutex;
    // Serves two kinds of waiter, the worker and wait_until_idle(), so it is signalled with
    // notify_all: notify_one might wake the wrong one.
    mutable std::condition_variable changed;
    // Keyed by due time, so begin() is the next to run; tasks with equal times keep the order they
    // were added in.
    std::multimap<Clock::time_point, std::function<void()>> tasks;
    std::thread worker;
    bool stopping = false;
    // True while a task is out of the map but not finished; without it the service would look idle
    // in the middle of a task.
    bool running_task = false;
    Settings settings;
    std::vector<std::string> units;
    Counts counts;

    ~Core() { shut_down(); }

    void schedule(double delay, std::function<void()> task) {
        std::lock_guard lock(mutex);
        if (stopping) return;
        if (!worker.joinable()) worker = std::thread([this] { run(); });
        // A negative or NaN delay fails the comparison and counts as 0, which makes the task due
        // at once.
        auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                      delay > 0.0 ? delay : 0.0));
        tasks.emplace(due, std::move(task));
        changed.notify_all();
    }

    void run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (tasks.empty()) {
                changed.wait(lock);
                continue;
            }
            auto first = tasks.begin();
            // A copy: while the wait has the lock let go, the task may be cleared away.
            if (const Clock::time_point due = first->first; Clock::now() < due) {
                // A new task also ends this wait, and the loop then looks at begin() again: while
                // waiting for one due in 2 s, one added with a delay of 0.5 s runs first.
                changed.wait_until(lock, due);
                continue;
            }
            // Taken out of the map before the lock is let go, since shut_down() or schedule() may
            // change the map while the task runs.
            std::function<void()> task = std::move(first->second);
            tasks.erase(first);
            running_task = true;
            // Tasks lock this mutex themselves, to count or when a closed handler loads again, so
            // holding it here would deadlock.
            lock.unlock();
            task();
            lock.lock();
            running_task = false;
            changed.notify_all();
        }
    }

    void shut_down() {
        std::thread t;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            tasks.clear();
            changed.notify_all();
            // Moving the thread out under the lock leaves a second call nothing to join, as when
            // ~Core follows the service's destructor. The join waits until the lock is released,
            // because run() needs it to see `stopping`.
            t = std::move(worker);
        }
        if (!t.joinable()) return;
        // A thread cannot join itself, which is what would happen if a closed handler destroyed
        // the service.
        if (t.get_id() == std::this_thread::get_id()) t.detach();
        else t.join();
    }
};

namespace {

// One interstitial of the stand-in service. Its state is guarded by its own lock; the worker's
// tasks hold it alive until they ran.
class LocalAdvert : public AdvertUnit, public std::enable_shared_from_this<LocalAdvert> {
public:
    explicit LocalAdvert(std::shared_ptr<LocalAdvertService::Core> core) : core_(std::move(core)) {}

    void load(const AdvertRequest&) override {
        std::uint64_t ticket;
        {
            std::lock_guard lock(mutex_);
            if (state_ != State::Idle) return;
            state_ = State::Loading;
            // Names this load and the show that follows it; destroy() moves the number on, so
            // tasks still holding the old one do nothing.
            ticket = ++ticket_;
        }
        double delay;
        bool fails;
        {
            std::lock_guard lock(core_->mutex);
            ++core_->counts.loads;
            delay = core_->settings.load_delay;
            // Whether the load fails is settled here, at its start, though the failure is counted
            // only when it finishes.
            fails = core_->settings.fail_loads;
        }
        // shared_from_this() needs the advert to be owned by a shared_ptr already, as
        // create_interstitial() arranges.
        core_->schedule(delay, [self = shared_from_this(), ticket, fails] { self->finish_load(ticket, fails); });
    }

    bool is_loaded() const override {
        std::lock_guard lock(mutex_);
        return state_ == State::Loaded;
    }

    bool is_showing() const override {
        std::lock_guard lock(mutex_);
        return state_ == State::Showing;
    }

    void show() override {
        std::uint64_t ticket;
        {
            std::lock_guard lock(mutex_);
            if (state_ != State::Loaded) {
                std::lock_guard core_lock(core_->mutex);
                ++core_->counts.ignored_shows;
                return;
            }
            state_ = State::Showing;
            ticket = ticket_;
        }
        double show_time;
        {
            std::lock_guard lock(core_->mutex);
            ++core_->counts.shows;
            show_time = core_->settings.show_time;
        }
        core_->schedule(show_time, [self = shared_from_this(), ticket] { self->close(ticket); });
    }

    void destroy() override {
        std::lock_guard lock(mutex_);
        state_ = State::Destroyed;
        // Pending tasks stay queued and still run at their time, finding a stale ticket, so
        // wait_until_idle() goes on waiting for them.
        ++ticket_;
        on_closed_ = nullptr;
    }

    void set_on_closed(std::function<void()> handler) override {
        std::lock_guard lock(mutex_);
        if (state_ != State::Destroyed) on_closed_ = std::move(handler);
    }

private:
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };

    void finish_load(std::uint64_t ticket, bool fails) {
        std::lock_guard lock(mutex_);
        if (ticket != ticket_ || state_ != State::Loading) return;
        // A failed load goes back to Idle, from where load() may be tried again.
        state_ = fails ? State::Idle : State::Loaded;
        if (fails) {
            std::lock_guard core_lock(core_->mutex);
            ++core_->counts.failed_loads;
        }
    }

    // The player closed the advert: it is used up (load again for another) and the notice goes out.
    void close(std::uint64_t ticket) {
        std::function<void()> handler;
        {
            std::lock_guard lock(mutex_);
            if (ticket != ticket_ || state_ != State::Showing) return;
            state_ = State::Idle;
            // Copied, not moved, so the handler also hears later shows. It is called with no lock
            // held and the state already Idle, so it may call load() on this same advert.
            handler = on_closed_;
        }
        {
            std::lock_guard lock(core_->mutex);
            ++core_->counts.closes;
        }
        if (handler) handler();
    }

    std::shared_ptr<LocalAdvertService::Core> core_;
    mutable std::mutex mutex_;
    State state_ = State::Idle;
    std::uint64_t ticket_ = 0;
    std::function<void()> on_closed_;
};

}  // namespace

LocalAdvertService::LocalAdvertService(Settings settings) : core_(std::make_shared<Core>()) {
    core_->settings = settings;
}

LocalAdvertService::~LocalAdvertService() { core_->shut_down(); }

InterstitialAdvert LocalAdvertService::create_interstitial(std::string_view unit_id) {
    if (unit_id.empty()) return {};
    {
        std::lock_guard lock(core_->mutex);
        core_->units.emplace_back(unit_id);
    }
    return InterstitialAdvert(std::make_shared<LocalAdvert>(core_));
}

void LocalAdvertService::set_settings(const Settings& settings) {
    std::lock_guard lock(core_->mutex);
    core_->settings = settings;
}

LocalAdvertService::Settings LocalAdvertService::settings() const {
    std::lock_guard lock(core_->mutex);
    return core_->settings;
}

std::vector<std::string> LocalAdvertService::created_units() const {
    std::lock_guard lock(core_->mutex);
    return core_->units;
}

LocalAdvertService::Counts LocalAdvertService::counts() const {
    std::lock_guard lock(core_->mutex);
    return core_->counts;
}

bool LocalAdvertService::wait_until_idle(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(core_->mutex);
    // A load started by a closed handler is in the map before running_task clears, so there is no
    // false idle moment between them. Called from a task, this can only time out, as running_task
    // stays true.
    return core_->changed.wait_for(lock, timeout, [&] { return core_->tasks.empty() && !core_->running_task; });
}

}  // namespace engine
