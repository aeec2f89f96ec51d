// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1.h"

#include "about/form/frm_about.h"
#include "calc/command1_click.h"
#include "runtime/event_handler.h"
#include "runtime/widgets/forms.h"
#include "runtime/widgets/picture_box.h"
#include "runtime/widgets/startup.h"
#include "runtime/widgets/text_box.h"

#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

Form1::Form1(const runtime::Services& services, QWidget* parent)
    : QMainWindow(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , services_(services)
{
    using runtime::placeControl;
    using runtime::TextBoxWidget;
    using runtime::twipsRect;

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quomira 1.00"));
    setWindowIcon(QIcon(QStringLiteral(":/quomira100/quomira100.png")));

    // The window is sizable, but its controls keep their places.
    auto* client = new QWidget(this);
    setCentralWidget(client);

    // Created in tab order; the captions stand just left of their fields.
    Y = placeControl<TextBoxWidget>(client, "Y", twipsRect(1920, 120, 735, 285));
    Label1 = placeControl<QLabel>(
        client, "Label1", twipsRect(600, 120, 1335, 255), QStringLiteral("# of Years (1-100)"));
    R = placeControl<TextBoxWidget>(client, "R", twipsRect(1920, 480, 735, 285));
    Label2 = placeControl<QLabel>(
        client, "Label2", twipsRect(120, 480, 1815, 255), QStringLiteral("Quomira (.001-2.000)"));
    Label3 = placeControl<QLabel>(
        client, "Label3", twipsRect(1320, 840, 615, 255), QStringLiteral("Amount"));
    A = placeControl<TextBoxWidget>(client, "A", twipsRect(1920, 840, 1095, 285));
    Picture1 = placeControl<runtime::PictureBoxWidget>(
        client, "Picture1", twipsRect(2760, 360, 2175, 375));
    Command1 = placeControl<QPushButton>(
        client, "Command1", twipsRect(3120, 840, 1935, 375), QStringLiteral("Calculate Quomira"));
    Label4 = placeControl<QLabel>(
        client, "Label4", twipsRect(3000, 120, 615, 255), QStringLiteral("Results"));

    // Each field is named by its caption, for screen readers.
    const std::pair<QLabel*, QWidget*> captions[] = { { Label1, Y }, { Label2, R }, { Label3, A },
        { Label4, Picture1 } };
    for (auto [label, control] : captions) {
        label->setBuddy(control);
        control->setAccessibleName(label->text());
    }
    runtime::fitCaptions(client);
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    setTabOrder(Y, R);
    setTabOrder(R, A);
    setTabOrder(A, Picture1);
    setTabOrder(Picture1, Command1);
    Y->setFocus();

    QAction* exitCommand = menuBar()->addAction(QStringLiteral("Exit"));
    exitCommand->setObjectName(QStringLiteral("Exit"));
    QAction* aboutCommand = menuBar()->addAction(QStringLiteral("About"));
    aboutCommand->setObjectName(QStringLiteral("About"));

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(exitCommand, &QAction::triggered, this, &Form1::Exit_Click);
    connect(aboutCommand, &QAction::triggered, this, &Form1::About_Click);

    resize(runtime::twips(5175), runtime::twips(1320) + menuBar()->sizeHint().height());
}

Form1::~Form1() = default;

void Form1::Command1_Click()
{
    runtime::runEventHandler(services_.boxes, [this] {
        calc::Command1_Click({ *Y, *R, *A, *Picture1, services_.boxes });
    });
}

void Form1::Exit_Click()
{
    runtime::runEventHandler(services_.boxes, [] { runtime::endProgram(); });
}

void Form1::About_Click()
{
    runtime::runEventHandler(services_.boxes, [this] {
        if (!about_)
            about_ = std::make_unique<frmAbout>(services_);
        about_->showForm();
    });
}
