#pragma once
// Error types of the pure core. The core never shows anything: a handler lets these
// propagate and the application's one catch point puts the message in an error box.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kolvera {

// Base of every error the program reports to the user with its message text.
class KolveraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Division by zero, invalid operation, overflow (messages below).
class FloatingPointError : public KolveraError {
public:
    using KolveraError::KolveraError;
};

// A text that the number rule or the integer rule refuses.
class ConversionError : public KolveraError {
public:
    using KolveraError::KolveraError;
};

inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

// Flag-based checks for code that computes with plain doubles. The models and the
// scaling use core/checked.h instead, which checks every operation as it is done and so
// stops at the first fault whatever order the compiler gives the flag tests.

// Clears the <cfenv> exception flags. Call before a quantity is computed.
void clearFpFlags() noexcept;

// Throws FloatingPointError if division by zero, invalid operation or overflow was
// raised since the last clearFpFlags(). Underflow and inexact are not faults.
void checkFpFlags();

// Same check applied to one value: throws for inf or NaN even when the flags were
// lost (e.g. the value came from elsewhere). NaN -> invalid, inf -> overflow.
void checkFinite(double value);

// Truncation toward zero into a 64-bit integer; a value that does not fit (or NaN)
// raises "Invalid floating point operation" instead of undefined behaviour.
std::int64_t truncChecked(double value);

} // namespace kolvera
