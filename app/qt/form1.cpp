// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/form1.h"

#include "about/qt/frm_about.h"
#include "app/form1_handlers.h"
#include "app/form1_layout.h"
#include "runtime/qt/forms.h"
#include "runtime/qt/picture_box.h"
#include "runtime/qt/startup.h"
#include "runtime/qt/text_box.h"

#include <QIcon>
#include <QMenuBar>
#include <QPushButton>

namespace qt {

// Builds the main window from the description in form1::form and connects its button and two menu
// commands to the private handlers. Each handler passes what it needs (the controls, the services,
// the About holder) to the function of the same name in namespace form1. The control pointers are
// filled before the signals are connected, because Command1_Click dereferences them.
Form1::Form1(const runtime::Services& services, QWidget* parent)
    : QMainWindow(parent, runtime::windowFlags(form1::form))
    , services_(services)
{
    setObjectName(runtime::toQString(form1::form.name));
    setWindowTitle(runtime::toQString(form1::form.caption));
    setWindowIcon(QIcon(QStringLiteral(":/quomira100/quomira100.png")));

    // The window is sizable, but its controls keep their places.
    auto* client = new QWidget(this);
    setCentralWidget(client);
    const runtime::FormControls controls = runtime::buildControls(client, form1::form);
    Y = controls.get<runtime::TextBoxWidget>("Y");
    R = controls.get<runtime::TextBoxWidget>("R");
    A = controls.get<runtime::TextBoxWidget>("A");
    Picture1 = controls.get<runtime::PictureBoxWidget>("Picture1");
    Command1 = controls.get<QPushButton>("Command1");

    runtime::buildMenu(menuBar(), form1::form);
    // findChild finds only actions already below the menu bar under these object names, so
    // buildMenu has to run first.
    auto* exitCommand = menuBar()->findChild<QAction*>(QStringLiteral("Exit"));
    auto* aboutCommand = menuBar()->findChild<QAction*>(QStringLiteral("About"));

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(exitCommand, &QAction::triggered, this, &Form1::Exit_Click);
    connect(aboutCommand, &QAction::triggered, this, &Form1::About_Click);

    // A main window's size includes its menu bar, so the bar's height is added to the client
    // height, once its commands are in place.
    resize(runtime::twips(form1::form.clientWidth),
        runtime::twips(form1::form.clientHeight) + menuBar()->sizeHint().height());
}

// Defined here, where frmAbout is a complete type: the unique_ptr needs that to delete it, and the
// header only declares the class.
Form1::~Form1() = default;

void Form1::Command1_Click() { form1::Command1_Click({ *Y, *R, *A, *Picture1, services_.boxes }); }

void Form1::Exit_Click() { form1::Exit_Click(services_.boxes); }

void Form1::About_Click() { form1::About_Click(about_, services_); }

} // namespace qt
