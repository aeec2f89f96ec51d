// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/startup.h"

#include "runtime/qt/forms.h"
#include "runtime/qt/picture_box.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace runtime {

namespace {

// The options that QGuiApplication and QApplication take from the command
// line themselves; the parser knows them so that it lets them through to
// Qt and lists them in the help.
struct QtOption
{
    const char* name;
    const char* valueName; // nullptr: the option takes no value
    const char* description;
};

constexpr QtOption qtOptions[] = {
    { "platform", "name", "The Qt platform plugin: xcb, wayland, offscreen..." },
    { "platformpluginpath", "path", "Where the platform plugins are looked for." },
    { "platformtheme", "name", "The platform theme." },
    { "plugin", "plugin", "Loads an additional generic plugin." },
    { "qwindowgeometry", "geometry", "The geometry of the first window." },
    { "qwindowicon", "icon", "The icon of the first window." },
    { "qwindowtitle", "title", "The title of the first window." },
    { "reverse", nullptr, "Lays the window out from right to left." },
    { "session", "session", "Restores the application from an earlier session." },
    { "display", "hostname:screen", "The X server to show the window on (xcb)." },
    { "geometry", "geometry", "The geometry of the main window (xcb)." },
    { "style", "style", "The style of the widgets." },
    { "stylesheet", "file", "A style sheet for the widgets." },
    { "widgetcount", nullptr, "Prints how many widgets were left at the end." },
    { "qmljsdebugger", "value", "Starts the QML debugger (=port:N[,block])." },
};

// False when the text could not be written whole (a full disk, a closed
// descriptor).
bool print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written =
        std::fwrite(bytes.constData(), 1, bytes.size(), stream) == std::size_t(bytes.size());
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// The exit status when the help or the version could not be written, as the
// command line's: the output is lost, which is no success.
constexpr int writeErrorStatus = 4;

int printedOrFailed(const QString& name, const QString& text)
{
    errno = 0;
    if (print(stdout, text))
        return 0;
    const int error = errno ? errno : EIO;
    print(
        stderr, QStringLiteral("%1: %2\n").arg(name, QString::fromLocal8Bit(std::strerror(error))));
    return writeErrorStatus;
}

QString howToRun(const QString& name)
{
    return QStringLiteral("start it on a desktop, under xvfb-run (xvfb-run -a %1), "
                          "or without a window system with -platform offscreen")
        .arg(name);
}

// While the application connects to its display, Qt's messages are held
// back: a display that cannot be reached then ends the program with one
// line, where Qt would abort after several. Any other message, and any
// other fatal one, goes on to the handler that was set before.
struct HeldMessage
{
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
QString heldProgramName;

// The display variables that are set, as "DISPLAY=:1, WAYLAND_DISPLAY=wayland-0".
QString displayVariables()
{
    QStringList set;
    for (const char* variable : { "DISPLAY", "WAYLAND_DISPLAY" }) {
        if (!qEnvironmentVariableIsEmpty(variable))
            set << QStringLiteral("%1=%2").arg(
                QLatin1String(variable), qEnvironmentVariable(variable));
    }
    return set.join(QLatin1String(", "));
}

void passOn(const HeldMessage& message)
{
    const QMessageLogContext context(
        message.file, message.line, message.function, message.category);
    previousHandler(message.type, context, message.text);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg
        && text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        for (const HeldMessage& held : heldMessages) {
            if (held.text.contains(QLatin1String("could not connect to display"))) {
                print(stderr,
                    QStringLiteral("%1: could not connect to the display (%2); %3\n")
                        .arg(heldProgramName, displayVariables(), howToRun(heldProgramName)));
                std::_Exit(1);
            }
        }
    }
    if (type == QtFatalMsg) {
        for (const HeldMessage& held : heldMessages)
            passOn(held);
        heldMessages.clear();
        previousHandler(type, context, text);
        return;
    }
    heldMessages.push_back(
        { type, context.file, context.line, context.function, context.category, text });
}

void holdMessagesWhileConnecting(const QString& name)
{
    heldProgramName = name;
    previousHandler = qInstallMessageHandler(holdMessage);
}

void passOnHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages)
        passOn(held);
    heldMessages.clear();
}

bool hasDisplay(const QCommandLineParser& parser)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(parser);
    return true;
#else
    // A platform chosen on the command line or in the environment is the
    // user's choice, offscreen included: Qt is left to judge it.
    if (parser.isSet(QStringLiteral("platform")) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

// Reads the command line before any toolkit object exists, so that the
// help, the version and the missing display are reported without a
// display. Gives the exit status when the program is to end at once.
std::optional<int> readCommandLine(int argc, char** argv, const ProjectDescription& project)
{
    const QString name = toQString(project.executableName);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        arguments << name;

    QCommandLineParser parser;
    // Qt's own options are written with one dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const QtOption& option : qtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name),
            QString::fromLatin1(option.description),
            option.valueName ? QString::fromLatin1(option.valueName) : QString());
        parser.addOption(qtOption);
    }

    if (!parser.parse(arguments)) {
        print(stderr,
            QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n")
                .arg(name, parser.errorText()));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText();
        // Without an application object the parser cannot name the program.
        text.replace(QStringLiteral("<executable_name>"), name);
        return printedOrFailed(name, text);
    }
    if (parser.isSet(version)) {
        return printedOrFailed(name,
            QStringLiteral("%1 %2.%3\n")
                .arg(name)
                .arg(project.app.major)
                .arg(project.app.minor, 2, 10, QLatin1Char('0')));
    }
    if (!hasDisplay(parser)) {
        // Qt would abort in its platform plugin; say what to do instead.
        print(stderr,
            QStringLiteral(
                "%1: found no display (neither DISPLAY nor WAYLAND_DISPLAY is set); %2\n")
                .arg(name, howToRun(name)));
        return 1;
    }
    return std::nullopt;
}

} // namespace

int startProgram(int argc, char** argv, const ProjectDescription& project)
{
    if (const std::optional<int> status = readCommandLine(argc, argv, project))
        return *status;

    const auto name = toQString(project.executableName);
    holdMessagesWhileConnecting(name);
    QApplication application(argc, argv);
    passOnHeldMessages();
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
