// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

// What a line control draws, read back from its pixels: its colour and the
// pixels it fills, in its form's coordinates. Empty if it draws nothing or
// in more than one colour.
struct DrawnLine
{
    QColor colour;
    QRect filled;
};

inline DrawnLine drawnLine(QWidget* line)
{
    QImage image(line->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    line->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    DrawnLine drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            if (drawn.filled.isEmpty())
                drawn.colour = pixel;
            else if (pixel != drawn.colour)
                return {};
            drawn.filled |= QRect(x, y, 1, 1);
        }
    }
    // Filled pixels that do not make up one rectangle are no line either.
    int count = 0;
    for (int y = drawn.filled.top(); y <= drawn.filled.bottom(); ++y)
        for (int x = drawn.filled.left(); x <= drawn.filled.right(); ++x)
            count += image.pixelColor(x, y).alpha() != 0;
    if (count != drawn.filled.width() * drawn.filled.height())
        return {};
    drawn.filled.translate(line->pos());
    return drawn;
}
