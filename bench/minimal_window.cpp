// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: a bare Qt Widgets window with the same controls
// as the main window, in the same places, and nothing else.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal 1.00"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    const auto place = [client](QWidget* control, int left, int top, int width, int height) {
        control->setParent(client);
        control->setGeometry(left, top, width, height);
    };
    place(new QLineEdit, 128, 8, 49, 19);
    place(new QLabel(QStringLiteral("# of Years (1-100)")), 40, 8, 89, 17);
    place(new QLineEdit, 128, 32, 49, 19);
    place(new QLabel(QStringLiteral("Quomira (.001-2.000)")), 8, 32, 121, 17);
    place(new QLabel(QStringLiteral("Amount")), 88, 56, 41, 17);
    place(new QLineEdit, 128, 56, 73, 19);
    auto* output = new QFrame;
    output->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    place(output, 184, 24, 145, 25);
    place(new QPushButton(QStringLiteral("Calculate Quomira")), 208, 56, 129, 25);
    place(new QLabel(QStringLiteral("Results")), 200, 8, 41, 17);
    window.menuBar()->addAction(QStringLiteral("Exit"));
    window.menuBar()->addAction(QStringLiteral("About"));
    window.resize(345, 88 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
