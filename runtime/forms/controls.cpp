// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/forms/controls.h"

#include "runtime/lang/number_text.h"
#include "runtime/lang/variant.h"

namespace runtime {

void print(PictureBox& box, std::string_view text, double number)
{
    // Both items go into one string because each printLine call makes a line of its own.
    std::string line(text);
    line += numberToText(number);
    box.printLine(line);
}

void print(PictureBox& box, std::string_view text, const Variant& value)
{
    std::string line(text);
    // Nothing is put between the items, so any space must come from their own text.
    line += value.toText();
    box.printLine(line);
}

} // namespace runtime
