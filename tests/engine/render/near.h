#pragma once
// Component-wise closeness of vectors for the render tests.

#include <gtest/gtest.h>

#include "engine/math/types.h"

inline void expect_near(const engine::Vec3& a, const engine::Vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
