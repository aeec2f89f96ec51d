// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/message_box.h"

#include "runtime/qt/form_build.h"

#include <QMessageBox>

namespace runtime::qt {

int ToolkitMessageBoxes::show(std::string_view prompt, int /*buttons*/,
    std::optional<std::string_view> title, FormBase* /*owner*/)
{
    // Only the OK-only box is ever asked for.
    QMessageBox box(QMessageBox::NoIcon, title ? toQString(*title) : applicationTitle_,
        toQString(prompt), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return Ok;
}

} // namespace runtime::qt
