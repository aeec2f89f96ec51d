// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/forms.h"

#include "runtime/qt/line.h"
#include "runtime/qt/picture_box.h"
#include "runtime/qt/text_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace runtime {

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

QWidget* makeControl(QWidget* client, const ControlDef& def, const QString& pictures)
{
    const QByteArray name(def.name.data(), static_cast<qsizetype>(def.name.size()));
    const QRect place = twipsRect(def.place);
    const QString caption = toQString(def.caption);
    switch (def.kind) {
    case ControlKind::TextBox:
        return placeControl<TextBoxWidget>(client, name.constData(), place);
    case ControlKind::PictureBox:
        return placeControl<PictureBoxWidget>(client, name.constData(), place);
    case ControlKind::CommandButton:
        return placeControl<QPushButton>(client, name.constData(), place, caption);
    case ControlKind::Image: {
        auto* image = placeControl<QLabel>(client, name.constData(), place);
        image->setPixmap(QPixmap(pictures + toQString(def.picture)));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    case ControlKind::Label:
        break;
    }
    auto* label = placeControl<QLabel>(client, name.constData(), place, caption);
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
    for (const LineDef& def : form.lines) {
        auto* line = new LineWidget(client, { twips(def.from.x), twips(def.from.y) },
            { twips(def.to.x), twips(def.to.y) },
            QColor(def.colour.red, def.colour.green, def.colour.blue), def.width);
        line->setObjectName(toQString(def.name));
        line->setProperty("index", def.index);
    }

    for (const ControlDef& def : form.controls) {
        if (def.kind != ControlKind::Label || def.captionFor.empty())
            continue;
        auto* label = controls.get<QLabel>(def.name);
        QWidget* named = controls.find(def.captionFor);
        label->setBuddy(named);
        named->setAccessibleName(label->text());
    }
    fitCaptions(client);

    // Without a default button, Enter in the form presses no button at all.
    for (const ControlDef& def : form.controls) {
        if (def.kind != ControlKind::CommandButton)
            continue;
        auto* button = controls.get<QPushButton>(def.name);
        if (form.defaultButton.empty()) {
            button->setAutoDefault(false);
            button->setDefault(false);
        } else if (def.name == form.defaultButton) {
            button->setDefault(true);
        }
    }

    const std::vector<const ControlDef*> order = tabOrder(form);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls.find(order[i - 1]->name), controls.find(order[i]->name));
    if (!order.empty())
        controls.find(order.front()->name)->setFocus();
    return controls;
}

void buildMenu(QMenuBar* bar, const FormDef& form)
{
    for (const MenuCommandDef& def : form.menu) {
        QAction* command = bar->addAction(toQString(def.caption));
        command->setObjectName(toQString(def.name));
    }
}

void WidgetCaption::setCaption(std::string_view caption)
{
    if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setText(toQString(caption));
    else
        widget_->setWindowTitle(toQString(caption));
}

static bool captionsFit(const QWidget* form, const QFont& font)
{
    const QFontMetrics metrics(font);
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        if (!captionFits(ControlKind::Label,
                { metrics.horizontalAdvance(label->text()), metrics.height() },
                { label->width(), label->height() }))
            return false;
    }
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (!captionFits(ControlKind::CommandButton,
                { metrics.horizontalAdvance(caption), metrics.height() },
                { button->width(), button->height() }))
            return false;
    }
    return true;
}

void fitCaptions(QWidget* form)
{
    QFont font = form->font();
    if (font.pointSizeF() <= 0)
        return;
    const double size =
        fittingFontSize(font.pointSizeF(), 0.5, smallestCaptionPoints, [&](double candidate) {
            QFont smaller = font;
            smaller.setPointSizeF(candidate);
            return captionsFit(form, smaller);
        });
    if (size != font.pointSizeF()) {
        font.setPointSizeF(size);
        form->setFont(font);
    }
}

} // namespace runtime
