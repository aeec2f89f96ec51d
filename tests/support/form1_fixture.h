// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/form1.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/picture_box.h"
#include "runtime/qt/startup.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_shell.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

inline constexpr runtime::AppObject testApp { "Quomira100", 1, 0, 0 };

// The Qt window of a form that the Qt forms made.
inline QWidget& windowOf(runtime::Form& form) { return *runtime::qt::formWindow(form).window(); }

// Form1 on the Qt forms with these services, shown as the program shows it
// at start.
struct QtForm1
{
    QtForm1(runtime::MessageBoxes& boxes, runtime::Registry& registry, runtime::Shell& shell)
        : forms(boxes, "quomira100")
        , form1(runtime::Services { testApp, boxes, registry, shell, forms })
        , form(*qobject_cast<QMainWindow*>(&windowOf(form1.form())))
    {
        runtime::showStartupForm(form1);
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the main window was never shown");
    }
    ~QtForm1()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
    }

    runtime::qt::FormWindows forms;
    app::Form1 form1;
    QMainWindow& form;
};

// The main window as at start, shown, with recording message boxes, an
// in-memory registry and a shell that starts nothing.
struct Form1Fixture
{
    RecordingMessageBoxes boxes;
    MemoryRegistry registry;
    RecordingShell shell;
    QtForm1 window { boxes, registry, shell };
    QMainWindow& form = window.form;

    template <typename T = QWidget> T* control(const char* name) const
    {
        auto* found = form.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    runtime::qt::PictureBoxWidget* picture() const
    {
        return control<runtime::qt::PictureBoxWidget>("Picture1");
    }
    QAction* command(const char* name) const
    {
        return form.menuBar()->findChild<QAction*>(QLatin1String(name));
    }

    void fill(const char* years, const char* rate, const char* amount) const
    {
        field("Y")->setText(QString::fromUtf8(years));
        field("R")->setText(QString::fromUtf8(rate));
        field("A")->setText(QString::fromUtf8(amount));
    }
};
