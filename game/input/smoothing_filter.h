#pragma once
// An exponential filter of one number: its first step returns its input, each later step moves
// toward the input by 1 - e^(-dt / time constant).

class SmoothingFilter {
public:
    explicit SmoothingFilter(float timeConstant) : timeConstant(timeConstant) {}

    float value = 0.0f;
    float timeConstant;
    int stepsTaken = 0;

    float NextStep(float dt, float x);
    /// The next step starts again from its input.
    void Reset() { stepsTaken = 0; }
};
