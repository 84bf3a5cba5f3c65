/*
 * Zeroes a run's stretch of the three arrays, capped at index 100000, leaving index 0 alone.
 */
#include "model/resultarrays.h"

#include <algorithm>

namespace kolvera {

void ResultArrays::clear(int steps) {
    const int last = std::min(steps, kResultCapacity - 1);
    for (int i = 1; i <= last; ++i) {
        a1[i] = 0.0;
        a2[i] = 0.0;
        a3[i] = 0.0;
    }
}

} // namespace kolvera
