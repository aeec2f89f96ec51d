// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/line.h"

#include <QPainter>

namespace runtime::qt {

// Draws a line as a filled child widget, which its parent form deletes.
LineWidget::LineWidget(QWidget* form, QRect covered, QColor colour)
    : QWidget(form)
    , colour_(colour)
{
    setGeometry(covered);
    // Clicks go to whatever lies beneath, as if the line were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // rect() starts at 0,0, whereas covered was in the form's coordinates.
    painter.fillRect(rect(), colour_);
}

} // namespace runtime::qt
