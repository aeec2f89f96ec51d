// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/startup.h"

#include "runtime/host/startup_options.h"
#include "runtime/qt/display.h"
#include "runtime/qt/form_build.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/picture_box.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace runtime::qt {

namespace {

// The options that QGuiApplication and QApplication take from the command
// line themselves: the program lets them through to Qt and lists them.
constexpr ToolkitOption qtOptions[] = {
    { "platform", "name", "The Qt platform plugin: xcb, wayland, offscreen..." },
    { "platformpluginpath", "path", "Where the platform plugins are looked for." },
    { "platformtheme", "name", "The platform theme." },
    { "plugin", "plugin", "Loads an additional generic plugin." },
    { "qwindowgeometry", "geometry", "The geometry of the first window." },
    { "qwindowicon", "icon", "The icon of the first window." },
    { "qwindowtitle", "title", "The title of the first window." },
    { "reverse", "", "Lays the window out from right to left." },
    { "session", "session", "Restores the application from an earlier session." },
    { "display", "hostname:screen", "The X server to show the window on (xcb)." },
    { "geometry", "geometry", "The geometry of the main window (xcb)." },
    { "style", "style", "The style of the widgets." },
    { "stylesheet", "file", "A style sheet for the widgets." },
    { "widgetcount", "", "Prints how many widgets were left at the end." },
    { "qmljsdebugger", "value", "Starts the QML debugger (port:N[,block]).", true },
};

} // namespace

int startProgram(int argc, char** argv, const ProjectDescription& project)
{
    const std::string name(project.executableName);
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const StartupAnswer answer = readStartupOptions(arguments, name, project.app, qtOptions);
    if (!answer.start)
        return printStartupAnswer(answer, name, stdout, stderr);
    // The last platform named on the command line is Qt's, else the
    // environment's (a list to try in turn), else Qt's own default.
    std::string platforms = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    std::string display;
    for (const auto& [option, value] : answer.toolkitOptions) {
        if (option == "platform")
            platforms = value;
        if (option == "display")
            display = value;
    }
    if (needsDisplay(platforms)) {
        if (const std::optional<std::string> problem = displayProblem(name, display)) {
            // Qt would abort in its platform plugin; say what to do instead.
            std::fputs(problem->c_str(), stderr);
            return 1;
        }
    }

    // Qt keeps the arguments it is given for its life.
    std::vector<std::string> words { argc > 0 ? argv[0] : name };
    words.insert(words.end(), answer.toolkitArguments.begin(), answer.toolkitArguments.end());
    std::vector<char*> toolkitArgv;
    for (std::string& word : words)
        toolkitArgv.push_back(word.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(words.size());
    QApplication application(toolkitArgc, toolkitArgv.data());
    // The program ends when the forms' rule says so (runtime::endProgram),
    // not when its last window closes: that may be a message box.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(toQString(project.executableName));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(project.app.major)
                                            .arg(project.app.minor)
                                            .arg(project.app.revision));
    QGuiApplication::setDesktopFileName(toQString(project.desktopFileName));
    installAccessibility();

    ToolkitMessageBoxes boxes(toQString(project.app.title));
    FormWindows forms(boxes, project.icon);
    const std::unique_ptr<StartupForm> startup = startForms(project, boxes, forms);
    return QApplication::exec();
}

} // namespace runtime::qt

namespace runtime {

void endProgram()
{
    // The forms go with the program, whatever their own rules.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace runtime
