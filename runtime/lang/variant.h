// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/lang/error.h"
#include "runtime/lang/number_text.h"

#include <new>
#include <string>
#include <string_view>

namespace runtime {

// A value tagged with its type: empty, a double or a text. Hand-made rather
// than a std::variant so that making, moving and dropping a double costs a
// few instructions: the chain makes and moves hundreds of them every press.
class Variant
{
public:
    enum class Type { Empty, Double, Text };

    // Whenever the value is no text, the number is the live member of the
    // union (0 for an empty value), so moves and copies may read it.
    Variant() noexcept
        : number_(0)
    {
    }
    explicit Variant(double value) noexcept
        : type_(Type::Double)
        , number_(value)
    {
    }
    explicit Variant(std::string text)
        : type_(Type::Text)
        , text_(std::move(text))
    {
    }
    Variant(const Variant& other) { copyFrom(other); }
    Variant(Variant&& other) noexcept { moveFrom(other); }
    Variant& operator=(const Variant& other)
    {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    Variant& operator=(Variant&& other) noexcept
    {
        if (type_ != Type::Text && other.type_ != Type::Text) {
            // No text to release or take over: the common case of the chain,
            // a double moved onto an empty or double value.
            const Type type = other.type_;
            const double number = other.number_;
            other.type_ = Type::Empty;
            type_ = type;
            number_ = number;
        } else if (this != &other) {
            clear();
            moveFrom(other);
        }
        return *this;
    }
    ~Variant() { clear(); }

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    const double* number() const { return type_ == Type::Double ? &number_ : nullptr; }

    // The value as a double: an empty value is 0, a text goes through the
    // text-to-number conversion (Type mismatch if it is no number).
    double toDouble() const
    {
        if (type_ == Type::Double)
            return number_;
        return type_ == Type::Text ? toNumber(text_) : 0;
    }
    // The text of a text value; empty for the other types.
    const std::string& text() const;
    // The value as printed: a double in its shortest form, a text as it is.
    std::string toText() const;

    void clear() noexcept
    {
        if (type_ == Type::Text) {
            text_.~basic_string();
            number_ = 0;
        }
        type_ = Type::Empty;
    }

    friend bool operator==(const Variant& a, const Variant& b)
    {
        if (a.type_ != b.type_)
            return false;
        switch (a.type_) {
        case Type::Empty:
            return true;
        case Type::Double:
            return a.number_ == b.number_;
        case Type::Text:
            break;
        }
        return a.text_ == b.text_;
    }

private:
    void copyFrom(const Variant& other)
    {
        if (other.type_ == Type::Text)
            new (&text_) std::string(other.text_);
        else
            number_ = other.number_;
        type_ = other.type_;
    }
    void moveFrom(Variant& other) noexcept
    {
        if (other.type_ == Type::Text)
            new (&text_) std::string(std::move(other.text_));
        else
            number_ = other.number_;
        type_ = other.type_;
        other.clear();
    }

    Type type_ = Type::Empty;
    union {
        double number_;
        std::string text_;
    };
};

// Variant multiply: both operands as doubles; a result beyond the double range
// raises Overflow.
inline Variant varMul(const Variant& left, const Variant& right)
{
    return Variant(checkFloat(left.toDouble() * right.toDouble()));
}

// The same multiply with a text as its right operand, taken as it was read
// from its field rather than copied into a variant first; it is converted as a
// text variant would be.
inline Variant varMul(const Variant& left, std::string_view right)
{
    return Variant(checkFloat(left.toDouble() * toNumber(right)));
}

Variant varAddOther(const Variant& left, const Variant& right);

// Variant add: two texts (or a text and an empty value) are joined, anything
// else is added as doubles, with the same range check as the multiply.
inline Variant varAdd(const Variant& left, const Variant& right)
{
    if (left.number() && right.number())
        return Variant(checkFloat(*left.number() + *right.number()));
    return varAddOther(left, right);
}

// Variant assign: moves the value and leaves the source empty.
inline void varMove(Variant& destination, Variant& source)
{
    destination = std::move(source);
    source.clear();
}

// Variant copy: the source keeps its value.
inline void varDup(Variant& destination, const Variant& source) { destination = source; }

} // namespace runtime
