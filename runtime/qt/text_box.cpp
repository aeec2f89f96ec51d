// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/text_box.h"

#include "runtime/qt/form_build.h"

#include <limits>

namespace runtime::qt {

TextBoxWidget::TextBoxWidget(QWidget* parent)
    : QLineEdit(parent)
{
    // A text box sets no limit of its own on the length of its text.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this,
        [this](const QString& text) { text_ = text.toStdString(); });
}

void TextBoxWidget::setText(std::string_view text) { QLineEdit::setText(toQString(text)); }

} // namespace runtime::qt
