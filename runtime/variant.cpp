/*
 * Converts tagged values to numbers or text and does arithmetic on them, with sums and products
 * passing through checkFloat.
 */
#include "runtime/variant.h"

#include "runtime/error.h"
#include "runtime/number_text.h"

namespace runtime {

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Empty:
        return 0;
    case Type::Double:
        return std::get<double>(value_);
    case Type::Text:
        break;
    }
    return toNumber(std::get<std::string>(value_));
}

const std::string& Variant::text() const
{
    // Static, so the reference returned for a value that is not a text stays valid after the call.
    static const std::string none;
    const auto* text = std::get_if<std::string>(&value_);
    return text ? *text : none;
}

std::string Variant::toText() const
{
    switch (type()) {
    case Type::Empty:
        return {};
    case Type::Double:
        return numberToText(std::get<double>(value_));
    case Type::Text:
        break;
    }
    return std::get<std::string>(value_);
}

Variant varMul(const Variant& left, const Variant& right)
{
    return Variant(checkFloat(left.toDouble() * right.toDouble()));
}

Variant varAdd(const Variant& left, const Variant& right)
{
    using Type = Variant::Type;
    const bool leftJoins = left.type() == Type::Text || left.isEmpty();
    const bool rightJoins = right.type() == Type::Text || right.isEmpty();
    // Texts "1" and "2" join to "12", but "1" and the double 2 add to 3. Two empty values skip the
    // join and add to the double 0.
    if (leftJoins && rightJoins && !(left.isEmpty() && right.isEmpty()))
        return Variant(left.text() + right.text());
    return Variant(checkFloat(left.toDouble() + right.toDouble()));
}

void varMove(Variant& destination, Variant& source)
{
    destination = std::move(source);
    // A moved-from variant keeps its old type, so the source must be reset to become Empty.
    source = Variant();
}

} // namespace runtime
