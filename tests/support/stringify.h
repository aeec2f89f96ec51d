// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text forms for doctest of the containers the suites compare, so that a
// failed check shows both sides. The doctest targets are built with
// DOCTEST_CONFIG_REQUIRE_STRINGIFICATION_FOR_ALL_USED_TYPES: a comparison of
// a type without a text form does not compile.

#include "runtime/lang/number_text.h"
#include "runtime/lang/variant.h"
#include "tests/support/bits.h"
#include "tests/support/quoted.h"

#include <doctest/doctest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace testsupport {

// One element of a container: texts quoted, anything else as doctest shows it.
template <typename T> doctest::String element(const T& value)
{
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return quoted(std::string_view(value)).c_str();
    else if constexpr (std::is_convertible_v<const T&, std::wstring_view>)
        return quoted(std::wstring_view(value)).c_str();
    else
        return doctest::toString(value);
}

// A double to compare bit for bit, so that 0 and -0 differ, and to show in the
// shortest text that reads back as the same double: doctest's own text of a
// double has six digits, which cannot show a difference in the last bit.
struct Exact
{
    double value;
    friend bool operator==(Exact a, Exact b)
    {
        return testsupport::bitsOf(a.value) == testsupport::bitsOf(b.value);
    }
    friend std::ostream& operator<<(std::ostream& out, Exact exact)
    {
        // The runtime's own shortest text, which every platform's library
        // gives alike; it has none for values beyond the range.
        if (std::isnan(exact.value))
            return out << "nan";
        if (std::isinf(exact.value))
            return out << (exact.value < 0 ? "-inf" : "inf");
        return out << runtime::numberToText(exact.value);
    }
};

inline Exact exact(double value) { return { value }; }

template <typename Range> doctest::String listed(const Range& range)
{
    doctest::String out = "{ ";
    bool first = true;
    for (const auto& value : range) {
        if (!first)
            out += ", ";
        out += element(value);
        first = false;
    }
    return out + (first ? "}" : " }");
}

} // namespace testsupport

namespace doctest {

// A character pointer in a check is a text of its rows, never an address to
// compare: it is shown as the text, which must end in a zero.
template <> struct StringMaker<const char*>
{
    static String convert(const char* text)
    {
        return text ? testsupport::quoted(std::string_view(text)).c_str() : "nullptr";
    }
};

template <> struct StringMaker<char*> : StringMaker<const char*>
{
};

template <> struct StringMaker<const wchar_t*>
{
    static String convert(const wchar_t* text)
    {
        return text ? testsupport::quoted(std::wstring_view(text)).c_str() : "nullptr";
    }
};

template <> struct StringMaker<wchar_t*> : StringMaker<const wchar_t*>
{
};

// Wide texts have no stream output of their own.
template <> struct StringMaker<std::wstring>
{
    static String convert(const std::wstring& text) { return testsupport::quoted(text).c_str(); }
};

template <> struct StringMaker<std::wstring_view>
{
    static String convert(std::wstring_view text) { return testsupport::quoted(text).c_str(); }
};

template <typename T, typename A> struct StringMaker<std::vector<T, A>>
{
    static String convert(const std::vector<T, A>& values) { return testsupport::listed(values); }
};

template <typename T, typename C, typename A> struct StringMaker<std::set<T, C, A>>
{
    static String convert(const std::set<T, C, A>& values) { return testsupport::listed(values); }
};

template <typename K, typename V, typename C, typename A> struct StringMaker<std::map<K, V, C, A>>
{
    static String convert(const std::map<K, V, C, A>& values)
    {
        return testsupport::listed(values);
    }
};

template <typename T, typename U> struct StringMaker<std::pair<T, U>>
{
    static String convert(const std::pair<T, U>& pair)
    {
        return "(" + testsupport::element(pair.first) + ", " + testsupport::element(pair.second)
            + ")";
    }
};

template <typename T> struct StringMaker<std::optional<T>>
{
    static String convert(const std::optional<T>& value)
    {
        return value ? testsupport::element(*value) : String("(none)");
    }
};

template <> struct StringMaker<std::nullopt_t>
{
    static String convert(std::nullopt_t) { return "(none)"; }
};

// A variant as its type and value; a double in the shortest text that reads
// back as the same double, independent of the runtime's own number text.
template <> struct StringMaker<runtime::Variant>
{
    static String convert(const runtime::Variant& value)
    {
        using Type = runtime::Variant::Type;
        switch (value.type()) {
        case Type::Empty:
            return "Variant(empty)";
        case Type::Double:
            return "Variant(" + toString(testsupport::exact(*value.number())) + ")";
        case Type::Text:
            return ("Variant(" + testsupport::quoted(value.text()) + ")").c_str();
        }
        return "Variant(?)";
    }
};

} // namespace doctest
