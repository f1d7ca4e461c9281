#pragma once
// Compares two points or directions component by component.

#include <gtest/gtest.h>

#include "engine/math/types.h"

namespace testsupport {

inline void expect_near(const engine::Vec3& got, const engine::Vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace testsupport
