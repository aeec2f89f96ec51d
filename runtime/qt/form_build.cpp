// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/form_build.h"

#include "runtime/qt/line.h"
#include "runtime/qt/picture_box.h"
#include "runtime/qt/text_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace runtime::qt {

// Builds the widgets of a form from its description and keeps them in a list by name, which the
// later steps search. The controls are made first, because captions, default button and tab order
// refer to them by name. The client widget owns them all as their Qt parent; the list only points
// at them. Its names are views, so the text of the description must outlive it.
QWidget* FormControls::find(std::string_view name) const
{
    for (const auto& [controlName, control] : controls_)
        if (controlName == name)
            return control;
    return nullptr;
}

Qt::WindowFlags windowFlags(const FormDef& form)
{
    // A window without a taskbar button of its own is a tool window.
    Qt::WindowFlags flags = (form.showInTaskbar ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // A fixed dialog gets the fixed frame hint in place of the system menu; the two are never set
    // together.
    if (form.border == FormBorder::FixedDialog)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    else
        flags |= Qt::WindowSystemMenuHint;
    if (form.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

namespace {

// Makes a control of a form with its name, its place and, for controls that
// show one, its caption.
template <typename Control>
Control* placeControl(QWidget* client, const ControlDef& def, const QString& caption = {})
{
    // The client becomes the parent and deletes the control, so the plain pointer is not freed
    // here.
    auto* control = new Control(client);
    control->setObjectName(toQString(def.name));
    control->setGeometry(twipsRect(def.place));
    // Decided at compile time: a control type without a setText that takes a QString is left
    // alone, so one template serves every kind.
    if constexpr (requires { control->setText(caption); })
        control->setText(caption);
    return control;
}

QWidget* makeControl(QWidget* client, const ControlDef& def, const QString& pictures)
{
    const QString caption = toQString(def.caption);
    switch (def.kind) {
    case ControlKind::TextBox:
        return placeControl<TextBoxWidget>(client, def);
    case ControlKind::PictureBox:
        return placeControl<PictureBoxWidget>(client, def);
    case ControlKind::CommandButton:
        return placeControl<QPushButton>(client, def, caption);
    case ControlKind::Image: {
        auto* image = placeControl<QLabel>(client, def);
        // Set after placeControl, whose setText would clear a pixmap already there. The folder and
        // file name are simply joined, so the folder must end in its separator: ":/pictures/" and
        // "a.png" give ":/pictures/a.png".
        image->setPixmap(QPixmap(pictures + toQString(def.picture)));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    // Labels leave the switch and are built below it.
    case ControlKind::Label:
        break;
    }
    auto* label = placeControl<QLabel>(client, def, caption);
    if (def.blackText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    if (def.wraps) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return label;
}

} // namespace

FormControls buildControls(QWidget* client, const FormDef& form, const QString& pictures)
{
    FormControls controls;
    for (const ControlDef& def : form.controls) {
        QWidget* control = makeControl(client, def, pictures);
        if (!def.accessibleName.empty())
            control->setAccessibleName(toQString(def.accessibleName));
        controls.controls_.emplace_back(def.name, control);
    }
    // Lines are made after the controls, so they lie above them in stacking order. They are not
    // entered in the list, and find does not return them.
    for (const LineDef& def : form.lines) {
        auto* line = new LineWidget(client, toQRect(lineRect(def)),
            QColor(def.colour.red, def.colour.green, def.colour.blue));
        line->setObjectName(toQString(def.name));
        line->setProperty("index", def.index);
    }

    // A second pass, since a label may name a control that is stored after it.
    for (const ControlDef& def : form.controls) {
        if (def.kind != ControlKind::Label || def.captionFor.empty())
            continue;
        auto* label = controls.get<QLabel>(form, def.name, "label");
        QWidget* named = controls.find(def.captionFor);
        if (!named)
            noSuchControl(form, def.captionFor, "");
        label->setBuddy(named);
        // This replaces an accessible name given in the first pass: where a label captions the
        // control, the label's text wins.
        named->setAccessibleName(label->text());
    }
    fitCaptions(client, form);

    // The default button is drawn as such; which button a key presses is the
    // form's rule, not Qt's.
    for (const ControlDef& def : form.controls) {
        if (def.kind != ControlKind::CommandButton)
            continue;
        auto* button = controls.get<QPushButton>(form, def.name);
        // Push buttons in a QDialog are auto-default from the start, so without a default button
        // both properties are cleared, or Qt would draw one as the default.
        if (form.defaultButton.empty()) {
            button->setAutoDefault(false);
            button->setDefault(false);
        } else if (def.name == form.defaultButton) {
            button->setDefault(true);
        }
    }

    // Each step links one neighbouring pair: A, B, C gives A to B, then B to C. With fewer than
    // two controls the loop does nothing.
    const std::vector<const ControlDef*> order = tabOrder(form);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls.find(order[i - 1]->name), controls.find(order[i]->name));
    // The window is not shown yet; Qt remembers this control and gives it the focus once the
    // window becomes active.
    if (!order.empty())
        controls.find(order.front()->name)->setFocus();
    return controls;
}

void buildMenu(QMenuBar* bar, const FormDef& form)
{
    for (const MenuCommandDef& def : form.menu) {
        QAction* command = bar->addAction(toQString(def.caption));
        // The object name is the key by which the form window finds the action again to connect
        // it.
        command->setObjectName(toQString(def.name));
    }
}

void WidgetCaption::setCaption(std::string_view caption)
{
    // A label takes the caption as its text, any other widget as its window title. The widget must
    // not be null by now.
    if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setText(toQString(caption));
    else
        widget_->setWindowTitle(toQString(caption));
}

namespace {

// The font of the form's controls where no style sheet says otherwise, and
// a style sheet's own size where one does: a style sheet's font wins over
// any font set on a widget, so under one the smaller size is a rule of the
// control's own style sheet, which wins over every other. What the control
// had of its own before is given back whole.
class FittedFont
{
public:
    explicit FittedFont(QWidget* control)
        : control_(control)
    {
    }

    // The font the control has without the caption rule's size.
    QFont natural()
    {
        if (sheetSet_) {
            control_->setStyleSheet(ownSheet_);
            sheetSet_ = false;
        }
        if (fontSet_) {
            control_->setFont(ownFont_);
            fontSet_ = false;
        }
        return control_->font();
    }

    void shrink(double points)
    {
        ownFont_ = control_->testAttribute(Qt::WA_SetFont) ? control_->font() : QFont();
        QFont sized = ownFont_;
        sized.setPointSizeF(points);
        control_->setFont(sized);
        fontSet_ = true;
        if (control_->font().pointSizeF() == points)
            return;
        ownSheet_ = control_->styleSheet();
        control_->setStyleSheet(ownSheet_ + QStringLiteral("\n* { font-size: %1pt; }").arg(points));
        sheetSet_ = true;
    }

private:
    QWidget* control_;
    QFont ownFont_;
    QString ownSheet_;
    bool fontSet_ = false;
    bool sheetSet_ = false;
};

// Keeps the captions of one form fitted to their controls by the forms'
// rule, measured in the fonts they are drawn in: when the form is built, and
// again after each change of a font, a style or a screen, a style sheet's
// first polish included.
class CaptionFitter final : public QObject
{
public:
    CaptionFitter(QWidget* client, const FormDef& form)
        : QObject(client)
        , form_(form)
    {
        for (const ControlDef& def : form.controls) {
            if (def.kind == ControlKind::Image)
                continue;
            auto* control = client->findChild<QWidget*>(toQString(def.name));
            if (!control)
                continue;
            controls_.push_back({ &def, control, FittedFont(control) });
            control->installEventFilter(this);
        }
        fit();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ScreenChangeInternal:
            if (!fitting_ && !pending_) {
                // Once every control has taken the change.
                pending_ = true;
                QMetaObject::invokeMethod(this, &CaptionFitter::fit, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Control
    {
        const ControlDef* def;
        QWidget* widget;
        FittedFont font;
        QFont natural = {};
    };

    void fit()
    {
        pending_ = false;
        fitting_ = true;
        double largest = 0;
        for (Control& control : controls_) {
            control.natural = control.font.natural();
            largest = std::max(largest, pointsOf(control.natural, control.widget));
        }
        const auto naturalOf = [&](const ControlDef& def) -> const Control& {
            return *std::find_if(controls_.begin(), controls_.end(),
                [&](const Control& control) { return control.def == &def; });
        };
        const double size = fittingCaptionSize(
            form_, largest, 0.5, [&](const ControlDef& def, std::string_view text, double points) {
                const Control& control = naturalOf(def);
                QFont candidate = control.natural;
                candidate.setPointSizeF(std::min(points, pointsOf(candidate, control.widget)));
                const QFontMetrics metrics(candidate);
                const QString shown = toQString(text);
                if (def.wraps) {
                    const QRect lines = metrics.boundingRect(
                        QRect(0, 0, twipsRect(def.place).width(), std::numeric_limits<int>::max()),
                        Qt::TextWordWrap, shown);
                    return TextSize { lines.width(), lines.height() };
                }
                return TextSize { metrics.horizontalAdvance(shown), metrics.height() };
            });
        for (Control& control : controls_)
            if (size < pointsOf(control.natural, control.widget))
                control.font.shrink(size);
        fitting_ = false;
    }

    const FormDef& form_;
    std::vector<Control> controls_;
    bool fitting_ = false;
    bool pending_ = false;
};

} // namespace

void fitCaptions(QWidget* client, const FormDef& form) { new CaptionFitter(client, form); }

double pointsOf(const QFont& font, const QWidget* widget)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() * 72.0 / widget->logicalDpiY();
}

} // namespace runtime::qt
