#pragma once
// Extended-precision arithmetic with the floating-point fault checks of the models.
//
// Every operation is checked as it is done, so a computation stops at its first fault
// with the message of that fault, exactly where an unmasked x87 exception would stop
// it: a zero divisor gives "Floating point division by zero" (0/0: "Invalid floating
// point operation"), the square root of a negative number gives an invalid operation,
// a result beyond the range gives "Floating point overflow", and storing into a double
// a value that does not fit one gives an overflow too. Because the first fault throws,
// the operands of every operation are finite, so these checks on operands and results
// are complete; nothing depends on the floating-point status flags or on the compiler
// keeping them in order. Underflow and inexact results are not faults.
#include "core/errors.h"

#include <cmath>
#include <cstdint>

namespace kolvera {

class Ext {
public:
    // A non-finite input is refused at once (NaN: invalid operation, inf: overflow).
    Ext(long double v) : v_(v) { // NOLINT(google-explicit-constructor): formulas read naturally
        if (!std::isfinite(v_))
            fail(v_);
    }

    long double value() const { return v_; }

    // Stores the value into a double; a magnitude beyond the double range overflows.
    double toDouble() const {
        const double d = static_cast<double>(v_);
        if (std::isinf(d))
            throw FloatingPointError(kOverflowMessage);
        return d;
    }

    friend Ext operator+(Ext a, Ext b) { return checked(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return checked(a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return checked(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b) {
        if (b.v_ == 0.0L)
            throw FloatingPointError(a.v_ == 0.0L ? kInvalidOperationMessage
                                                  : kDivisionByZeroMessage);
        return checked(a.v_ / b.v_);
    }
    Ext operator-() const { return Ext(-v_); }

    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }

private:
    [[noreturn]] static void fail(long double v) {
        throw FloatingPointError(std::isnan(v) ? kInvalidOperationMessage : kOverflowMessage);
    }
    static Ext checked(long double r) {
        if (!std::isfinite(r))
            throw FloatingPointError(kOverflowMessage);
        return Ext(r);
    }

    long double v_;
};

// Square root; a negative argument is an invalid operation.
inline Ext sqrtChecked(Ext a) {
    if (a.value() < 0.0L)
        throw FloatingPointError(kInvalidOperationMessage);
    return Ext(std::sqrt(a.value()));
}

// Truncation toward zero of an extended value into a 64-bit integer; a value that
// does not fit raises "Invalid floating point operation".
std::int64_t truncChecked(long double value);

} // namespace kolvera
