// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace runtime::qt {

// A line control: it fills what the line covers (the core's lineRect) in one
// colour, and takes no input.
class LineWidget final : public QWidget
{
    Q_OBJECT

public:
    LineWidget(QWidget* form, QRect covered, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace runtime::qt
