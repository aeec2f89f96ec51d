// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/message_box.h"

#include <QString>

class QWidget;

namespace runtime::qt {

// Real message boxes: application-modal, one OK button, no icon; the forms
// take no input while one is open.
class ToolkitMessageBoxes final : public MessageBoxes
{
public:
    explicit ToolkitMessageBoxes(QString applicationTitle)
        : applicationTitle_(std::move(applicationTitle))
    {
    }

private:
    int show(std::string_view prompt, int buttons, std::optional<std::string_view> title,
        FormBase* owner) override;

    QString applicationTitle_;
};

} // namespace runtime::qt
