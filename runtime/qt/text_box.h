// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/controls.h"

#include <QLineEdit>

namespace runtime::qt {

// A single-line text box. It keeps the text it shows as UTF-8 as well, updated
// on every change, so that reading it costs no conversion.
class TextBoxWidget final : public QLineEdit, public TextBox
{
    Q_OBJECT

public:
    explicit TextBoxWidget(QWidget* parent = nullptr);

    const std::string& text() const override { return text_; }
    void setText(std::string_view text) override;

private:
    std::string text_;
};

} // namespace runtime::qt
