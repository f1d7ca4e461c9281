#pragma once
// The signals that ask a running game to stop (SIGTERM, SIGINT, SIGHUP): while a StopSignals
// lives they only raise a flag, which the game loop reads to end orderly, saving the player's
// progress as a quit does. A closed transcript pipe (SIGPIPE) no longer ends the game unsaved.

namespace app {

class StopSignals {
public:
    /// Installs the handlers; the previous ones come back when this object goes.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The number of the first stop signal received, 0 while none has come.
    static int received();
    /// "SIGTERM", "SIGINT" or "SIGHUP" ("a signal" for any other).
    static const char* name(int signal);
};

}  // namespace app
