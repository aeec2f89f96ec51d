// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/line.h"

#include <QPainter>

namespace runtime {

LineWidget::LineWidget(QWidget* form, QPoint from, QPoint to, QColor colour, int width)
    : QWidget(form)
    , from_(from)
    , to_(to)
    , colour_(colour)
    , width_(width)
{
    // The widget covers the line and, below and right of it, its width.
    setGeometry(QRect(from, to).normalized().adjusted(0, 0, width - 1, width - 1));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(
        QRect(mapFromParent(from_), mapFromParent(to_)).normalized().adjusted(0, 0, 0, width_ - 1),
        colour_);
}

} // namespace runtime
