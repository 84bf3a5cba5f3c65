#pragma once
// The floating-point message a computation stops with, or "" when it completes.
#include "core/errors.h"

#include <functional>
#include <string>

namespace kolvera {

inline std::string faultOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FloatingPointError& e) {
        return e.what();
    }
    return "";
}

} // namespace kolvera
