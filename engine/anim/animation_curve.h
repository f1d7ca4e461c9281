#pragma once
// A curve through keys of time and value, with a slope on each side of every key: what a
// scene draws to shape a value over time or progress (a dwell's fill, a fade).
//
// Between two keys the curve is the cubic that meets both keys with their slopes; before the
// first key and after the last it holds their values. A curve without keys is 0 everywhere.

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    /// Slopes (value per unit of time) arriving at and leaving the key.
    float in_slope = 0.0f;
    float out_slope = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    /// A curve from (t0, v0) to (t1, v1) that starts and ends flat.
    static AnimationCurve ease_in_out(float t0, float v0, float t1, float v1);

    /// The curve's value at `time`; a non-finite time reads the first key's value.
    float evaluate(float time) const;
    void add_key(CurveKey key);
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace engine
