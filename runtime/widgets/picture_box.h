// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/controls.h"

#include <QFrame>
#include <QStringList>

namespace runtime {

// The output box: printed lines stand from its top left corner, one below the
// other, and are drawn again whenever the box is exposed, until it is cleared.
class PictureBoxWidget final : public QFrame, public PictureBox
{
    Q_OBJECT

public:
    explicit PictureBoxWidget(QWidget* parent = nullptr);

    void cls() override;
    void printLine(std::string_view line) override;

    // What the box shows, one line after the other, for screen readers.
    QString shownText() const { return lines_.join(QLatin1Char('\n')); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void textChanged(const QString& before);

    QStringList lines_;
};

// Makes the text of every picture box readable by screen readers. Call it once
// the application object exists.
void installAccessibility();

} // namespace runtime
