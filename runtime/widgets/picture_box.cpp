// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/picture_box.h"

#include "runtime/widgets/forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace runtime {

// Keeps printed lines in a list, paints them in a framed box that can take the focus, and gives
// the same text to screen readers. cls and printLine change lines_ and hand the earlier text to
// textChanged, which asks for a repaint, renews the tooltip and reports the change. Accessibility
// clients read through AccessiblePictureBox, which keeps no copy but asks the widget for its text
// each time. Qt can make that object only after installAccessibility has registered the factory.
PictureBoxWidget::PictureBoxWidget(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void PictureBoxWidget::cls()
{
    if (lines_.isEmpty())
        return;
    // The old text has to be taken before the list changes, because the update event carries both
    // versions.
    const QString before = shownText();
    lines_.clear();
    textChanged(before);
}

void PictureBoxWidget::printLine(std::string_view line)
{
    const QString before = shownText();
    lines_.append(toQString(line));
    textChanged(before);
}

void PictureBoxWidget::textChanged(const QString& before)
{
    update();
    // A line wider than the box is cut off on the screen; the tooltip and
    // screen readers give all of it.
    const QString now = shownText();
    setToolTip(now);
    // The whole text is reported as replaced from offset 0, so no difference between old and new
    // has to be worked out.
    QAccessibleTextUpdateEvent event(this, 0, before, now);
    QAccessible::updateAccessibility(&event);
}

void PictureBoxWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Keeps long or surplus lines from being drawn over the frame.
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics = fontMetrics();
    const QRect area = contentsRect();
    // drawText takes a line's baseline, not its top: with an ascent of 12 and a height of 15, the
    // baselines lie 12, 27 and 42 below the top of the area.
    int baseline = area.top() + metrics.ascent();
    for (const QString& line : std::as_const(lines_)) {
        painter.drawText(area.left(), baseline, line);
        baseline += metrics.height();
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = area.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

namespace {

class AccessiblePictureBox final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessiblePictureBox(PictureBoxWidget* box)
        : QAccessibleWidget(box, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the second base class; a plain `this` passed as void*
        // would point the caller at the wrong part of the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return content();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 2 to 5 gives the three characters at 2, 3 and 4.
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(content().size()); }
    // The text has no caret and no selection, so the queries give fixed answers and the requests
    // to change them do nothing.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString content() const { return static_cast<PictureBoxWidget*>(widget())->shownText(); }
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object)
{
    // For an object of another type the null result lets Qt look further for a suitable interface.
    if (auto* box = dynamic_cast<PictureBoxWidget*>(object))
        return new AccessiblePictureBox(box);
    return nullptr;
}

} // namespace

void installAccessibility() { QAccessible::installFactory(accessibleFactory); }

} // namespace runtime
