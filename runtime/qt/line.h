// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace runtime {

// A line control: a straight line between two points of its form, drawn in
// one colour and width. It takes no input.
class LineWidget final : public QWidget
{
    Q_OBJECT

public:
    LineWidget(QWidget* form, QPoint from, QPoint to, QColor colour, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
    int width_;
};

} // namespace runtime
