// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/text_box.h"

#include "runtime/host/wide_text_win.h"

namespace runtime::win32 {

EditTextBox::EditTextBox(HWND edit)
    : edit_(edit)
{
    // Zero asks for the largest limit the control allows.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
    textChanged();
}

void EditTextBox::setText(std::string_view text)
{
    SetWindowTextW(edit_, toWide(text).c_str());
    // The change notification reaches the form only if it is already wired.
    textChanged();
}

void EditTextBox::textChanged()
{
    const int length = GetWindowTextLengthW(edit_);
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(edit_, wide.data(), length + 1)));
    text_ = toUtf8(wide);
}

} // namespace runtime::win32
