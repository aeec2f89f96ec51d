// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The C++ library of Debian's emscripten predates std::bit_cast and the range
// algorithms that the shared tests use. Built into those tests alone, this
// supplies the few of them they call, where the library lacks them, so that
// the very same test sources run as WebAssembly.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From)
    && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) To bit_cast(const From& from)
noexcept
{
    To to;
    memcpy(&to, &from, sizeof to);
    return to;
}
} // namespace std
#endif

#if !defined(__cpp_lib_ranges)
namespace std::ranges {
template <class Range, class Out> auto copy(Range&& range, Out out)
{
    return std::copy(std::begin(range), std::end(range), out);
}
template <class Range, class Compare = std::less<>> void sort(Range&& range, Compare compare = {})
{
    std::sort(std::begin(range), std::end(range), compare);
}
template <class Range, class Out, class Function>
auto transform(Range&& range, Out out, Function function)
{
    return std::transform(std::begin(range), std::end(range), out, function);
}
template <class Range, class Predicate> bool any_of(Range&& range, Predicate predicate)
{
    return std::any_of(std::begin(range), std::end(range), predicate);
}
} // namespace std::ranges
#endif
