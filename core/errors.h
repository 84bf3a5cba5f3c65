#pragma once
// Error types of the pure core. The core never shows anything: a handler lets these
// propagate and the application's one catch point puts the message in an error box.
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

} // namespace kolvera
