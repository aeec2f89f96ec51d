// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/startup.h"

#include "runtime/qt/forms.h"
#include "runtime/qt/picture_box.h"

#include <QApplication>
#include <QWidget>

namespace runtime {

int startProgram(int argc, char** argv, const ProjectDescription& project)
{
    QApplication application(argc, argv);
    const auto name = toQString(project.executableName);
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(project.app.major)
                                            .arg(project.app.minor)
                                            .arg(project.app.revision));
    QGuiApplication::setDesktopFileName(toQString(project.desktopFileName));
    installAccessibility();

    const std::unique_ptr<QWidget> form = project.startupForm();
    form->show();
    return QApplication::exec();
}

void endProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace runtime
