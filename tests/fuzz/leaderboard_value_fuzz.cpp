// The leaderboard value as the store holds it: any text is read into whole triples without a
// crash; writing the table back and reading it again is stable; the best run's readers agree
// with the table; no run stands the wrong way round against itself in any mode's order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/results/leader_board.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool SameRuns(const LeaderBoard::Entries& a, const LeaderBoard::Entries& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].score != b[i].score || a[i].secondScore != b[i].secondScore || a[i].time != b[i].time) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    const LeaderBoard::Entries read = LeaderBoard::ReadTriples(value);
    FUZZ_CHECK(read.size() <= size / 3);
    if (!read.empty()) FUZZ_CHECK(LeaderBoard::BestScore(value) == read.front().score);
    (void)LeaderBoard::BestTime(value);

    // Written back, the table reads back as it was written, and writing it again changes nothing.
    const std::string written = LeaderBoard::ValueText("", read);
    const LeaderBoard::Entries again = LeaderBoard::ReadTriples(written);
    FUZZ_CHECK(again.size() == read.size());
    const std::string rewritten = LeaderBoard::ValueText("", again);
    FUZZ_CHECK(rewritten == written);
    FUZZ_CHECK(SameRuns(LeaderBoard::ReadTriples(rewritten), again));
    if (!again.empty()) FUZZ_CHECK(LeaderBoard::BestScore(written) == again.front().score);

    for (int mode = 0; mode <= 21; ++mode)
        for (const LeaderBoardEntry& run : again) FUZZ_CHECK(!LeaderBoard::OutOfOrder(LeaderBoard::OrderOf(mode), run, run));
    return 0;
}
