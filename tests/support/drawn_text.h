// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// The rightmost column of `area` (in the widget's coordinates) in which the
// widget draws anything other than the colour at the area's bottom right
// corner, its background; -1 where it draws nothing there. Read from what the
// widget draws, so that a text cut at the area's edge shows as ink in its last
// column.
inline int inkRight(QWidget* widget, const QRect& area)
{
    const QImage image = widget->grab().toImage().scaled(widget->size());
    const QRgb background = image.pixel(area.bottomRight());
    for (int x = area.right(); x >= area.left(); --x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixel(x, y) != background)
                return x;
    return -1;
}
