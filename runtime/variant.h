#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace runtime {

// A value tagged with its type: empty, a double or a text.
class Variant
{
public:
    enum class Type { Empty, Double, Text };

    Variant() = default;
    explicit Variant(double value)
        : value_(value)
    {
    }
    explicit Variant(std::string text)
        : value_(std::move(text))
    {
    }

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    // The value as a double: an empty value is 0, a text goes through the
    // text-to-number conversion (Type mismatch if it is no number).
    double toDouble() const;
    // The text of a text value; empty for the other types.
    const std::string& text() const;
    // The value as printed: a double in its shortest form, a text as it is.
    std::string toText() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<std::monostate, double, std::string> value_;
};

// Variant multiply: both operands as doubles; a result beyond the double range
// raises Overflow.
Variant varMul(const Variant& left, const Variant& right);

// Variant add: two texts (or a text and an empty value) are joined, anything
// else is added as doubles, with the same range check as the multiply.
Variant varAdd(const Variant& left, const Variant& right);

// Variant assign: moves the value and leaves the source empty.
void varMove(Variant& destination, Variant& source);

// Variant copy: the source keeps its value.
inline void varDup(Variant& destination, const Variant& source) { destination = source; }

} // namespace runtime
