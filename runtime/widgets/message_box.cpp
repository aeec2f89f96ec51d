/*
 * Shows an application-modal Qt message box with an OK button: the UTF-8 texts are converted, a
 * missing title gives way to applicationTitle_, and the call blocks until the box is closed, with
 * Ok as the result however that happened.
 */
#include "runtime/widgets/message_box.h"

#include <QMessageBox>

namespace runtime {

static QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int QtMessageBoxes::msgBox(
    std::string_view prompt, int /*buttons*/, std::optional<std::string_view> title)
{
    // Only the OK-only box is ever asked for.
    QMessageBox box(QMessageBox::NoIcon, title ? fromUtf8(*title) : applicationTitle_,
        fromUtf8(prompt), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return Ok;
}

} // namespace runtime
