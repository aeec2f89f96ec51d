// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/lang/variant.h"

#include "runtime/lang/number_text.h"

namespace runtime {

// Serves the variant cases beyond two doubles: varAdd sends every other pair to varAddOther. The
// text member is live only in a text value, so other types get a shared empty string.
const std::string& Variant::text() const
{
    static const std::string none;
    return type_ == Type::Text ? text_ : none;
}

std::string Variant::toText() const
{
    switch (type()) {
    case Type::Empty:
        return {};
    case Type::Double:
        return numberToText(number_);
    case Type::Text:
        break;
    }
    return text_;
}

Variant varAddOther(const Variant& left, const Variant& right)
{
    using Type = Variant::Type;
    const bool leftJoins = left.type() == Type::Text || left.isEmpty();
    const bool rightJoins = right.type() == Type::Text || right.isEmpty();
    // Text "12" and empty join to "12"; text "12" and double 3 add to 15; two empties add to 0.
    if (leftJoins && rightJoins && !(left.isEmpty() && right.isEmpty()))
        return Variant(left.text() + right.text());
    return Variant(checkFloat(left.toDouble() + right.toDouble()));
}

} // namespace runtime
