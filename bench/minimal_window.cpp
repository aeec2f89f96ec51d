// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: a bare Qt Widgets window with the same controls
// as the main window, in the same places, and nothing else. Its controls,
// captions and places are those of the main window's description; none of
// the program's runtime is used to build it.
#include "app/form1_layout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

int pixels(int twips) { return runtime::twipsToPixels(twips); }

QString text(std::string_view caption)
{
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QWidget* bareControl(const runtime::ControlDef& control)
{
    switch (control.kind) {
    case runtime::ControlKind::TextBox:
        return new QLineEdit;
    case runtime::ControlKind::Label:
        return new QLabel(text(control.caption));
    case runtime::ControlKind::PictureBox: {
        auto* output = new QFrame;
        output->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        return output;
    }
    case runtime::ControlKind::CommandButton:
        return new QPushButton(text(control.caption));
    case runtime::ControlKind::Image:
        return new QLabel;
    }
    return new QWidget;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal " QUOMIRA_DISPLAY_VERSION));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (const runtime::ControlDef& control : form1::form.controls) {
        QWidget* widget = bareControl(control);
        widget->setParent(client);
        widget->setGeometry(pixels(control.place.left), pixels(control.place.top),
            pixels(control.place.width), pixels(control.place.height));
    }
    for (const runtime::MenuCommandDef& command : form1::form.menu)
        window.menuBar()->addAction(text(command.caption));
    window.resize(pixels(form1::form.clientWidth),
        pixels(form1::form.clientHeight) + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
