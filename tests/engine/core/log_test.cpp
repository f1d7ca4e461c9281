/*
 * Checks that the log writes a repeated miss once per site while counting them all, and that at
 * and need throw Missing for a bad index or a null pointer.
 */
#include "engine/core/log.h"
#include "engine/core/missing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Log, MissingIsLoggedOncePerSiteAndCounted) {
    engine::Log log;
    log.missing("EventController::frame_step", "missing object");
    log.missing("EventController::frame_step", "missing object");
    log.missing("RaceRunner::frame_step", "missing object");
    EXPECT_EQ(log.count("call ended at EventController::frame_step"), 1u);
    EXPECT_EQ(log.missing_counts().at("EventController::frame_step"), 2u);
    EXPECT_EQ(log.missing_counts().at("RaceRunner::frame_step"), 1u);
}

TEST(Missing, CheckedIndexAndPointer) {
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(engine::at(v, 2), 3);
    EXPECT_THROW(engine::at(v, 3), engine::Missing);
    // A negative index must be refused as such, not wrapped to a huge unsigned one.
    EXPECT_THROW(engine::at(v, -1), engine::Missing);
    int* none = nullptr;
    EXPECT_THROW(engine::need(none), engine::Missing);
    try {
        engine::at(v, 7);
    } catch (const engine::Missing& m) {
        // The exception carries the caller's file, not the helper's.
        EXPECT_NE(m.site().find("log_test.cpp:"), std::string::npos);
    }
}

}  // namespace
