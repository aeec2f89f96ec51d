// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/qt/form1.h"
#include "runtime/qt/picture_box.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_shell.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

inline constexpr runtime::AppObject testApp { "Quomira100", 1, 0, 0 };

// The main window as at start, shown, with recording message boxes, an
// in-memory registry and a shell that starts nothing.
struct Form1Fixture
{
    RecordingMessageBoxes boxes;
    MemoryRegistry registry;
    RecordingShell shell;
    qt::Form1 form { runtime::Services { testApp, boxes, registry, shell } };

    Form1Fixture()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the main window was never shown");
    }
    ~Form1Fixture()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
    }

    template <typename T = QWidget> T* control(const char* name) const
    {
        auto* found = form.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    runtime::PictureBoxWidget* picture() const
    {
        return control<runtime::PictureBoxWidget>("Picture1");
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
