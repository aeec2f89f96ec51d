// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/picture_box.h"

#include "runtime/forms/form_layout.h"
#include "runtime/qt/form_build.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <limits>

namespace runtime::qt {

// Screen readers speak a notification when it is shown, wherever the focus
// is; they speak no text change of a box that does not have the focus.
class ResultNotice final : public QWidget
{
public:
    explicit ResultNotice(QWidget* box)
        : QWidget(box)
    {
        setGeometry(0, 0, 0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    const QString& line() const { return line_; }

    void announce(const QString& line)
    {
        hide();
        line_ = line;
        show();
    }

    void withdraw()
    {
        hide();
        line_.clear();
    }

private:
    QString line_;
};

PictureBoxWidget::PictureBoxWidget(QWidget* parent)
    : QFrame(parent)
    , notice_(new ResultNotice(this))
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

PictureBoxWidget::~PictureBoxWidget() = default;

void PictureBoxWidget::cls()
{
    notice_->withdraw();
    if (lines_.isEmpty())
        return;
    const QString before = shownText();
    lines_.clear();
    shaped_.clear();
    textChanged(before);
}

void PictureBoxWidget::printLine(std::string_view line)
{
    const QString before = shownText();
    lines_.append(toQString(line));
    shaped_.push_back(laidOut(lines_.last()));
    textChanged(before);
    notice_->announce(lines_.last());
}

void PictureBoxWidget::copy() const
{
    if (lines_.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(shownText());
}

bool PictureBoxWidget::event(QEvent* event)
{
    // The lines are shaped, and so measured, in the font they are drawn in.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::ScreenChangeInternal) {
        for (qsizetype i = 0; i < lines_.size(); ++i)
            shaped_[static_cast<std::size_t>(i)] = laidOut(lines_[i]);
        update();
    }
    // The copy keys belong to the box while it has the focus, whatever
    // shortcuts the window may have.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QFrame::event(event);
}

void PictureBoxWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        showContextMenu(mapToGlobal(contentsRect().bottomLeft()), true);
        return;
    }
    QFrame::keyPressEvent(event);
}

void PictureBoxWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKeyboard = event->reason() != QContextMenuEvent::Mouse;
    showContextMenu(
        byKeyboard ? mapToGlobal(contentsRect().bottomLeft()) : event->globalPos(), byKeyboard);
}

void PictureBoxWidget::showContextMenu(const QPoint& globalPos, bool byKeyboard)
{
    // Some platforms turn the Menu key into a context menu request as well
    // as passing the key on: one menu is enough.
    if (menu_)
        return;
    menu_ = new QMenu(this);
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copyCommand = menu_->addAction(QStringLiteral("Copy"));
    copyCommand->setShortcut(QKeySequence::Copy);
    copyCommand->setEnabled(!lines_.isEmpty());
    connect(copyCommand, &QAction::triggered, this, &PictureBoxWidget::copy);
    // Opened from the keyboard, Enter copies at once.
    if (byKeyboard && copyCommand->isEnabled())
        menu_->setActiveAction(copyCommand);
    menu_->popup(globalPos);
}

void PictureBoxWidget::textChanged(const QString& before)
{
    update();
    // A line too wide for the box is shown smaller, or cut; the tooltip and
    // screen readers give all of it.
    const QString now = shownText();
    setToolTip(now);
    QAccessibleTextUpdateEvent event(this, 0, before, now);
    QAccessible::updateAccessibility(&event);
}

void PictureBoxWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(QPalette::Text));
    const QRect area = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    int baseline = area.top() + metrics.ascent();
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QTextLayout& shaped = *shaped_[static_cast<std::size_t>(i)];
        const QTextLine text = shaped.lineAt(0);
        const LineFit fit = lineFit(lines_[i], text.naturalTextWidth());
        if (fit.size == pointsOf(font(), this) && !fit.cut) {
            shaped.draw(&painter, QPointF(area.left(), baseline - text.ascent()));
        } else {
            QFont smaller = font();
            smaller.setPointSizeF(fit.size);
            painter.setFont(smaller);
            painter.drawText(area.left(), baseline,
                fit.cut ? QFontMetrics(smaller).elidedText(lines_[i], Qt::ElideRight, area.width())
                        : lines_[i]);
            painter.setFont(font());
        }
        baseline += metrics.height();
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = area.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// A line is laid out once, when printed or when the font changes; it is
// measured and drawn from that layout.
std::unique_ptr<QTextLayout> PictureBoxWidget::laidOut(const QString& line) const
{
    auto layout = std::make_unique<QTextLayout>(line, font());
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine().setLineWidth(std::numeric_limits<int>::max() / 128);
    layout->endLayout();
    return layout;
}

LineFit PictureBoxWidget::lineFit(const QString& line) const
{
    return lineFit(line, fontMetrics().horizontalAdvance(line));
}

LineFit PictureBoxWidget::lineFit(const QString& line, qreal width) const
{
    const int room = contentsRect().width();
    const QFont shown = font();
    const double points = pointsOf(shown, this);
    if (width <= room)
        return { points, false };
    return fitLine(points, 0.5, smallestCaptionPoints, room, [&](double size) {
        QFont candidate = shown;
        candidate.setPointSizeF(size);
        return QFontMetrics(candidate).horizontalAdvance(line);
    });
}

namespace {

class AccessiblePictureBox final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessiblePictureBox(PictureBoxWidget* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    // Text that can be read, selected by nobody and changed only by the
    // program: screen readers speak its caption and its line on focus.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return content();
        // The tooltip repeats the line; as a description it would be spoken twice.
        if (kind == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(content().size()); }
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
    // The whole text is one run without attributes. Screen readers join the
    // runs to find what to speak, so an empty run would cut a character off.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        if (offset < 0 || offset >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString content() const { return static_cast<PictureBoxWidget*>(widget())->shownText(); }
};

class AccessibleNotice final : public QAccessibleWidget
{
public:
    explicit AccessibleNotice(ResultNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }

    // Named as the box is, telling the line that was printed.
    QString text(QAccessible::Text kind) const override
    {
        auto* notice = static_cast<ResultNotice*>(widget());
        if (kind == QAccessible::Name)
            return notice->parentWidget()->accessibleName();
        if (kind == QAccessible::Description)
            return notice->line();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object)
{
    if (auto* box = dynamic_cast<PictureBoxWidget*>(object))
        return new AccessiblePictureBox(box);
    if (auto* notice = dynamic_cast<ResultNotice*>(object))
        return new AccessibleNotice(notice);
    return nullptr;
}

} // namespace

void installAccessibility() { QAccessible::installFactory(accessibleFactory); }

} // namespace runtime::qt
