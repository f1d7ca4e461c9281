/*
 * The constructor routes the stop signals to a handler that only stores a number, received() lets
 * a loop poll it, and the destructor restores the dispositions saved in `previous`. That array is
 * shared, so a second live instance would overwrite the first one's saved handlers.
 */
#include "app/stop_signals.h"

#include <csignal>
#include <iterator>

namespace app {
namespace {

volatile std::sig_atomic_t stop_signal = 0;

extern "C" void note_stop_signal(int signal) {
    // The first signal wins: SIGINT followed by SIGTERM stays SIGINT.
    if (stop_signal == 0) stop_signal = signal;
}

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The extra last slot keeps the SIGPIPE disposition.
struct sigaction previous[std::size(kStopSignals) + 1];

}  // namespace

StopSignals::StopSignals() {
    stop_signal = 0;
    struct sigaction act {};
    act.sa_handler = note_stop_signal;
    sigemptyset(&act.sa_mask);
    // Interrupted system calls that can restart do so instead of failing with EINTR.
    act.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &act, &previous[i]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous[std::size(kStopSignals)]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &previous[i], nullptr);
    sigaction(SIGPIPE, &previous[std::size(kStopSignals)], nullptr);
}

int StopSignals::received() { return stop_signal; }

const char* StopSignals::name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

}  // namespace app
