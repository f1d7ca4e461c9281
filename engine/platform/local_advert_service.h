#pragma once
// A stand-in advert service for headless runs and tests. Each load finishes after a set delay of
// real time (or fails), each show lasts a set time, and the closed notice then arrives from the
// service's own worker thread, as a real service's may. The worker starts with the first load
// and stops with the service; what is still pending then never happens.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/advert.h"

namespace engine {

class LocalAdvertService : public AdvertService {
public:
    struct Settings {
        /// Real seconds from load() to loaded (or to the failure).
        double load_delay = 1.0;
        bool fail_loads = false;
        /// Real seconds an advert is on screen before the player closes it.
        double show_time = 2.0;
    };

    LocalAdvertService() : LocalAdvertService(Settings{}) {}
    explicit LocalAdvertService(Settings settings);
    ~LocalAdvertService() override;
    LocalAdvertService(const LocalAdvertService&) = delete;
    LocalAdvertService& operator=(const LocalAdvertService&) = delete;

    InterstitialAdvert create_interstitial(std::string_view unit_id) override;
    /// The unit it serves test adverts under (it serves every other unit alike).
    std::string test_unit() const override { return std::string(kTestUnit); }
    static constexpr std::string_view kTestUnit = "local-test-interstitial";

    /// Applies to loads and shows started from now on.
    void set_settings(const Settings& settings);
    Settings settings() const;

    /// What was asked of it and what came of it.
    struct Counts {
        int loads = 0;
        int failed_loads = 0;
        int shows = 0;
        /// show() on an advert that was not loaded.
        int ignored_shows = 0;
        int closes = 0;
    };
    /// (Any thread may read these.)
    Counts counts() const;
    std::vector<std::string> created_units() const;

    /// Waits until no load or show is pending, at most `timeout`; false when time ran out.
    bool wait_until_idle(std::chrono::milliseconds timeout) const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace engine
