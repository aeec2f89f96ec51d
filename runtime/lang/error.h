// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <exception>
#include <string>

namespace runtime {

// A run-time error as the program reports it: a number and its description.
// It is thrown where it arises and caught by a routine's own error trap or by
// the adapter that runs each event handler.
class RuntimeError : public std::exception
{
public:
    enum Number : int {
        InvalidCall = 5,
        Overflow = 6,
        TypeMismatch = 13,
        FileNotFound = 53,
    };

    explicit RuntimeError(Number number);

    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int number_;
    std::string description_;
};

// The floating-point check after an arithmetic step. The operands are always
// finite, so an invalid operation, a division by zero or an overflow shows up
// as a non-finite result, and all three raise the overflow error.
inline double checkFloat(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

} // namespace runtime
