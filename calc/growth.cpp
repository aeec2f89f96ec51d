// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/growth.h"

#include "runtime/lang/error.h"
#include "runtime/lang/number_text.h"
#include "runtime/lang/variant.h"

#include <array>
#include <cstdint>

namespace calc {

using runtime::checkFloat;
using runtime::toNumber;
using runtime::Variant;

namespace {

// "1" to "100", laid out one after the other at compile time.
struct YearLiterals
{
    std::array<char, 192> characters {};
    std::array<std::uint8_t, 102> starts {};

    constexpr YearLiterals()
    {
        std::size_t next = 0;
        for (int year = 1; year <= 100; ++year) {
            starts[year] = static_cast<std::uint8_t>(next);
            if (year >= 100)
                characters[next++] = static_cast<char>('0' + year / 100);
            if (year >= 10)
                characters[next++] = static_cast<char>('0' + year / 10 % 10);
            characters[next++] = static_cast<char>('0' + year % 10);
        }
        starts[101] = static_cast<std::uint8_t>(next);
    }
};

constexpr YearLiterals yearLiterals;

} // namespace

std::string_view yearLiteral(int year)
{
    return { yearLiterals.characters.data() + yearLiterals.starts[year],
        static_cast<std::size_t>(yearLiterals.starts[year + 1] - yearLiterals.starts[year]) };
}

namespace {

// The fields are the only store of the inputs: every amount and every rate in
// the fully expanded expression is its own read and its own conversion, so
// year k reads the fields 2^(k+1) - 1 times. All reads come first, in the
// order the evaluation then consumes them.
class DirectEvaluation
{
public:
    DirectEvaluation(const Form1Controls& form, int year)
        : form_(form)
        , year_(year)
    {
        read(year);
    }

    double value()
    {
        std::size_t next = 0;
        return evaluate(year_, next);
    }

private:
    // Year 1 reads rate, amount, amount; year k reads year k-1, a rate and
    // year k-1 again.
    void read(int year)
    {
        if (year == 1) {
            take(form_.R);
            take(form_.A);
            take(form_.A);
            return;
        }
        read(year - 1);
        take(form_.R);
        read(year - 1);
    }

    // A read takes the field's text as it stands; nothing writes the fields
    // while the branch runs, so the texts stay as they were read.
    void take(const runtime::TextBox& field) { texts_[count_++] = &field.text(); }

    // Each product is rounded before it is added: D(k-1) + (r * D(k-1)),
    // never D(k-1) * (1 + r).
    double evaluate(int year, std::size_t& next)
    {
        if (year == 1) {
            const double amount = toNumber(*texts_[next + 1]);
            const double product = checkFloat(toNumber(*texts_[next]) * amount);
            const double sum = checkFloat(toNumber(*texts_[next + 2]) + product);
            next += 3;
            return sum;
        }
        const double previous = evaluate(year - 1, next);
        const double product = checkFloat(previous * toNumber(*texts_[next++]));
        return checkFloat(evaluate(year - 1, next) + product);
    }

    const Form1Controls& form_;
    const int year_;
    // Left uninitialised: read() fills what evaluate() uses.
    std::array<const std::string*, 127> texts_;
    std::size_t count_ = 0;
};

// V(k) = V(k-1) * r + V(k-1), with the rate a fresh read of its field as
// text, converted inside the variant multiply.
inline Variant nextValue(const Form1Controls& form, const Variant& previous)
{
    return runtime::varAdd(runtime::varMul(previous, form.R.text()), previous);
}

} // namespace

double directValue(const Form1Controls& form, int year)
{
    return DirectEvaluation(form, year).value();
}

void chainValues(const Form1Controls& form)
{
    std::array<Variant, 94> chain; // V6 to V99: chain[k - 6] holds V(k)

    Variant seed(directValue(form, 6));
    runtime::varMove(chain[0], seed);
    // Years 7 to 99 compare, print on a match, and store their value; year 100
    // only compares and prints, as no chain value holds it.
    for (int year = 7; year <= 99; ++year) {
        const Variant& previous = chain[year - 7];
        if (form.Y.text() == yearLiteral(year))
            runtime::print(form.Picture1, "$", nextValue(form, previous));
        Variant next = nextValue(form, previous);
        runtime::varMove(chain[year - 6], next);
    }
    if (form.Y.text() == yearLiteral(100))
        runtime::print(form.Picture1, "$", nextValue(form, chain[93]));
}

} // namespace calc
