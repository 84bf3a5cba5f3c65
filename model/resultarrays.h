#pragma once
// The three result arrays an integration writes: index i holds the state after step i.
#include <array>

namespace kolvera {

inline constexpr int kResultCapacity = 100001; // indices 0..100000

// The last index a run of `steps` steps writes.
inline int lastIndex(int steps) {
    return steps < kResultCapacity - 1 ? steps : kResultCapacity - 1;
}

struct ResultArrays {
    std::array<double, kResultCapacity> a1{}; // shaft moment [N*m] / rope force [N]
    std::array<double, kResultCapacity> a2{}; // om1 [rad/s] / v1 [m/s]
    std::array<double, kResultCapacity> a3{}; // om2 [rad/s] / v2 [m/s]

    // Sets indices 1..steps of all three arrays to 0 (nothing when steps <= 0).
    void clear(int steps);
};

} // namespace kolvera
