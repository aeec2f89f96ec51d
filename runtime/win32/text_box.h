// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/controls.h"

#include <windows.h>

namespace runtime::win32 {

// A single-line edit control as a text box. It keeps its text as UTF-8 as
// well, taken anew on every change, so that reading it costs no conversion.
class EditTextBox final : public TextBox
{
public:
    // Takes over `edit` and lifts its length limit to the system's maximum.
    explicit EditTextBox(HWND edit);

    const std::string& text() const override { return text_; }
    void setText(std::string_view text) override;

    // The edit control changed its text: its form calls this.
    void textChanged();

private:
    HWND edit_;
    std::string text_;
};

} // namespace runtime::win32
