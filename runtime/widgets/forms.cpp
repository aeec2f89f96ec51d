// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/forms.h"

#include <QAbstractButton>
#include <QLabel>

namespace runtime {

// Lowers a form's font until its label and button captions fit their controls. fitCaptions steps
// the size down and asks captionsFit, which measures the captions in a candidate font that has not
// been applied. The form itself gets at most one font change, once the size is settled.
static bool captionsFit(const QWidget* form, const QFont& font)
{
    const QFontMetrics metrics(font);
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        if (metrics.horizontalAdvance(label->text()) > label->width()
            || metrics.height() > label->height())
            return false;
    }
    // Buttons draw a frame and margins around their caption.
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // An ampersand that marks a mnemonic takes no width when the caption is drawn.
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (metrics.horizontalAdvance(caption) + 8 > button->width())
            return false;
    }
    return true;
}

void fitCaptions(QWidget* form)
{
    QFont font = form->font();
    // A font whose size was set in pixels reports -1 here, which leaves no point size to step down
    // from.
    if (font.pointSizeF() <= 0)
        return;
    // From 9 points the sizes tried are 9, 8.5, 8 and so on; at 6 the loop ends even if a caption
    // is still too wide.
    while (!captionsFit(form, font) && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != form->font())
        form->setFont(font);
}

} // namespace runtime
