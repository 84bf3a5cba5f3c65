#pragma once
// StepCount and the three result arrays written by the integrations.
#include <array>

namespace kolvera {

inline constexpr int kResultCapacity = 100001; // indices 0..100000

struct ResultArrays {
    std::array<double, kResultCapacity> a1{}; // shaft moment [N*m] / rope force [N]
    std::array<double, kResultCapacity> a2{}; // om1 [rad/s] / v1 [m/s]
    std::array<double, kResultCapacity> a3{}; // om2 [rad/s] / v2 [m/s]

    // Sets indices 1..steps of all three arrays to 0 (nothing when steps <= 0).
    void clear(int steps);
};

// Module-level: the program's one set of arrays and the current step count.
extern ResultArrays Results;
extern int StepCount;

} // namespace kolvera
