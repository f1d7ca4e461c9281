/*
 * Keeps keys sorted by time and interpolates between the two that surround the requested time.
 * Both the constructor and add_key() maintain that order, which the binary search in evaluate()
 * depends on.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    const float span = t1 - t0;
    // Equal times get a flat slope instead of a division by zero.
    const float slope = span != 0.0f ? (v1 - v0) / span : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::ease_in_out(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::add_key(CurveKey key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!std::isfinite(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time strictly between the first and last keys, so both next and
    // the key before it exist. Where inner keys share a time, the later one applies from that time
    // on.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Cubic Hermite between the two keys, slopes scaled to the span.
    const float s = (time - a.time) / span;
    // For ease_in_out(0, 0, 1, 10) at 0.25, h01 is 0.15625 and the slopes are zero, giving 1.5625.
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.out_slope + h01 * b.value + h11 * span * b.in_slope;
}

}  // namespace engine
