// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/controls.h"
#include "runtime/forms/form_layout.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class QMenu;
class QTextLayout;

namespace runtime::qt {

class ResultNotice;

// The output box: printed lines stand from its top left corner, one below the
// other, and are drawn again whenever the box is exposed, until it is cleared.
// What it shows can be copied with the platform's copy keys or from its
// context menu; nothing in it can be typed over.
class PictureBoxWidget final : public QFrame, public PictureBox
{
    Q_OBJECT

public:
    explicit PictureBoxWidget(QWidget* parent = nullptr);
    ~PictureBoxWidget() override;

    void cls() override;
    void printLine(std::string_view line) override;

    // What the box shows, one line after the other, for screen readers.
    QString shownText() const { return lines_.join(QLatin1Char('\n')); }

    // How a printed line is drawn, by the forms' rule: at the box's font
    // where it fits, else smaller down to the smallest caption size, and cut
    // with "…" where it fits at none. Screen readers and Copy get it whole.
    LineFit lineFit(const QString& line) const;

    // Puts what the box shows on the clipboard. An empty box copies nothing
    // and leaves the clipboard as it was.
    void copy() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void textChanged(const QString& before);
    void showContextMenu(const QPoint& globalPos, bool byKeyboard);
    LineFit lineFit(const QString& line, qreal width) const;
    std::unique_ptr<QTextLayout> laidOut(const QString& line) const;

    QStringList lines_;
    std::vector<std::unique_ptr<QTextLayout>> shaped_; // each line in the box's font
    // Stands for each newly printed line to screen readers, which announce it
    // wherever the focus is; it has no size and draws nothing.
    ResultNotice* notice_;
    QPointer<QMenu> menu_;
};

// Makes the text of every picture box readable by screen readers. Call it once
// the application object exists.
void installAccessibility();

} // namespace runtime::qt
