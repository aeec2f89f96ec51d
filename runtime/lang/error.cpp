// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/lang/error.h"

namespace runtime {

// Turns an error number into its fixed description, which the constructor stores beside the number
// for the getters to read.
static const char* describe(RuntimeError::Number number)
{
    switch (number) {
    case RuntimeError::InvalidCall:
        return "Invalid procedure call or argument";
    case RuntimeError::Overflow:
        return "Overflow";
    case RuntimeError::TypeMismatch:
        return "Type mismatch";
    case RuntimeError::FileNotFound:
        return "File not found";
    }
    // Reached only by a value outside the enumerators, such as one cast from another integer.
    return "Application-defined or object-defined error";
}

RuntimeError::RuntimeError(Number number)
    : number_(number)
    , description_(describe(number))
{
}

} // namespace runtime
