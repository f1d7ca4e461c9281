#pragma once
// What every fuzz harness checks besides "no crash": a failed check names itself and aborts, so
// that libFuzzer keeps the input and the corpus run fails.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                          \
    do {                                                                                               \
        if (!(condition)) {                                                                            \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                              \
        }                                                                                              \
    } while (false)

namespace fuzzcheck {

/// An error message is safe to print: bounded, and no control byte of the input in it.
inline bool SafeToShow(std::string_view message) {
    if (message.empty() || message.size() > 1000) return false;
    for (char c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace fuzzcheck
