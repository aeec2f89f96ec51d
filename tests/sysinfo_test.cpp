// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/sysinfo.h"
#include "runtime/error.h"
#include "runtime/host_registry.h"
#include "runtime/host_shell.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using runtime::Registry;

namespace {

const char* const location1 = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const location2 = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string unavailablePrompt = "System Information Is Unavailable At This Time";

std::string bytes(const QByteArray& data) { return std::string(data.constData(), data.size()); }

// Writes a program that leaves a file beside itself when it runs.
QString writeProgram(const QString& path, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    file.close();
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class SysInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void readsValues_data();
    void readsValues();
    void sizeZeroIsARunTimeError();
    void findsAndStartsTheTool_data();
    void findsAndStartsTheTool();
    void startsARealProgram_data();
    void startsARealProgram();
    void hostRegistryFindsAToolOnThePath();
};

void SysInfoTest::readsValues_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("stored"); // null: no such value
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("string with its zero")
        << 1u << QByteArray("C:\\MSINFO32.EXE", 16) << true << QByteArray("C:\\MSINFO32.EXE");
    QTest::newRow("string without a zero")
        << 1u << QByteArray("C:\\Tools") << true << QByteArray("C:\\Tools");
    QTest::newRow("empty string of size 1") << 1u << QByteArray(1, '\0') << true << QByteArray("");
    QTest::newRow("expandable string is not read")
        << 2u << QByteArray("%ROOT%\\x.exe", 13) << true << QByteArray("");
    QTest::newRow("number 26") << 4u << QByteArray("\x1a\0\0\0", 4) << true << QByteArray("26");
    QTest::newRow("number of four bytes")
        << 4u << QByteArray("\x04\x03\x02\x01", 4) << true << QByteArray("16909060");
    QTest::newRow("exactly 1024 bytes")
        << 1u << QByteArray(1023, 'x') + QByteArray(1, '\0') << true << QByteArray(1023, 'x');
    QTest::newRow("longer than 1024 bytes")
        << 1u << QByteArray(1025, 'x') << false << QByteArray("");
    QTest::newRow("no such value") << 1u << QByteArray() << false << QByteArray("");
}

void SysInfoTest::readsValues()
{
    QFETCH(uint, type);
    QFETCH(QByteArray, stored);
    QFETCH(bool, found);
    QFETCH(QByteArray, text);
    MemoryRegistry registry;
    registry.set(location1, "other", { 1, "x" });
    if (!stored.isNull())
        registry.set(location1, "PATH", { type, bytes(stored) });

    // Callers pass the text in empty; a failure empties it whatever it held.
    std::string value = found ? "" : "left over";
    QCOMPARE(about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value), found);
    QCOMPARE(value, bytes(text));
    QCOMPARE(registry.openKeyCount(), std::size_t(0));
    QCOMPARE(registry.badCloses, 0);
    // Opened for reading only.
    QCOMPARE(registry.accessAsked, std::set<std::uint32_t> { 0x20019 });
}

void SysInfoTest::sizeZeroIsARunTimeError()
{
    MemoryRegistry registry;
    registry.set(location1, "PATH", { 1, "" });
    std::string value;
    try {
        about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value);
        QFAIL("no run-time error");
    } catch (const runtime::RuntimeError& error) {
        QCOMPARE(error.number(), 5);
    }
    QCOMPARE(registry.openKeyCount(), std::size_t(0));

    // A missing key is no error and leaves nothing to close.
    QVERIFY(!about::GetKeyValue(registry, Registry::LocalMachine, location2, "MSINFO", value));
    QCOMPARE(registry.badCloses, 0);
}

void SysInfoTest::findsAndStartsTheTool_data()
{
    QTest::addColumn<QByteArray>("path"); // location 1; null: missing
    QTest::addColumn<uint>("pathType");
    QTest::addColumn<QByteArray>("folder"); // location 2; null: missing
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("unavailable");

    const QByteArray none;
    QTest::newRow("path started without a file test")
        << QByteArray("C:\\Sys\\msinfo32.exe", 20) << 1u << none
        << QStringList { "C:\\Sys\\msinfo32.exe" } << false;
    QTest::newRow("path that starts nothing")
        << QByteArray("C:\\Gone\\msinfo32.exe", 21) << 1u << none << QStringList() << true;
    QTest::newRow("folder with the tool") << none << 1u << QByteArray("C:\\Sys", 7)
                                          << QStringList { "C:\\Sys\\MSINFO32.EXE" } << false;
    QTest::newRow("folder ending in a separator")
        << none << 1u << QByteArray("C:\\Sys\\", 8) << QStringList { "C:\\Sys\\\\MSINFO32.EXE" }
        << false;
    QTest::newRow("folder without the tool")
        << none << 1u << QByteArray("C:\\Empty", 9) << QStringList() << true;
    QTest::newRow("both missing") << none << 1u << none << QStringList() << true;
    QTest::newRow("path of another type") << QByteArray("C:\\Sys\\msinfo32.exe", 20) << 2u
                                          << QByteArray("C:\\Sys", 7) << QStringList() << true;
    QTest::newRow("path of size 0")
        << QByteArray("") << 1u << QByteArray("C:\\Sys", 7) << QStringList() << true;
    QTest::newRow("path too long counts as missing")
        << QByteArray(2000, 'x') << 1u << QByteArray("C:\\Sys", 7)
        << QStringList { "C:\\Sys\\MSINFO32.EXE" } << false;
}

void SysInfoTest::findsAndStartsTheTool()
{
    QFETCH(QByteArray, path);
    QFETCH(uint, pathType);
    QFETCH(QByteArray, folder);
    QFETCH(QStringList, started);
    QFETCH(bool, unavailable);
    MemoryRegistry registry;
    if (!path.isNull())
        registry.set(location1, "PATH", { pathType, bytes(path) });
    if (!folder.isNull())
        registry.set(location2, "MSINFO", { 1, bytes(folder) });
    RecordingShell shell;
    shell.programs = { "C:\\Sys\\msinfo32.exe", "C:\\Sys\\MSINFO32.EXE",
        "C:\\Sys\\\\MSINFO32.EXE" };
    shell.files = { "C:\\Sys\\MSINFO32.EXE", "C:\\Sys\\\\MSINFO32.EXE" };
    RecordingMessageBoxes boxes;

    about::StartSysInfo(registry, shell, boxes);

    QStringList actuallyStarted;
    for (const auto& program : shell.started)
        actuallyStarted << QString::fromStdString(program);
    QCOMPARE(actuallyStarted, started);
    if (!started.isEmpty())
        QCOMPARE(shell.lastWindowStyle, 1);
    const std::vector<RecordingMessageBoxes::Box> expected { { unavailablePrompt, 0,
        std::nullopt } };
    QCOMPARE(boxes.boxes, unavailable ? expected : std::vector<RecordingMessageBoxes::Box>());
    QCOMPARE(registry.openKeyCount(), std::size_t(0));
}

void SysInfoTest::startsARealProgram_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("starts");

    QTest::newRow("program") << "tool" << true << true;
    QTest::newRow("spaces and shell characters") << "my tool; touch pwned" << true << true;
    QTest::newRow("file that is no program") << "notes" << false << false;
    QTest::newRow("missing file") << "" << false << false;
}

void SysInfoTest::startsARealProgram()
{
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(bool, starts);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = name.isEmpty() ? folder.filePath("missing")
                                        : writeProgram(folder.filePath(name), executable);

    // The registry names the program with "\" separators, as on Windows.
    MemoryRegistry registry;
    registry.set(location1, "PATH",
        { 1, QDir::toNativeSeparators(path).replace('/', '\\').toStdString() + '\0' });
    runtime::HostShell shell;
    RecordingMessageBoxes boxes;
    about::StartSysInfo(registry, shell, boxes);

    if (starts) {
        QVERIFY(boxes.boxes.empty());
        QTRY_VERIFY(QFile::exists(path + ".ran"));
    } else {
        QCOMPARE(boxes.boxes.size(), std::size_t(1));
        QTest::qWait(100);
    }
    // Only the named file ran: nothing else appeared beside it.
    QStringList expected { QFileInfo(path).fileName() };
    if (starts)
        expected << QFileInfo(path).fileName() + ".ran";
    if (name.isEmpty())
        expected.clear();
    expected.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), expected);
}

void SysInfoTest::hostRegistryFindsAToolOnThePath()
{
    QTemporaryDir folder;
    const QString tool = writeProgram(folder.filePath("kinfocenter"), true);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QByteArray("/nonexistent::") + QFile::encodeName(folder.path()));

    runtime::HostRegistry registry;
    std::string value;
    QVERIFY(about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value));
    QCOMPARE(QString::fromStdString(value), tool);
    QVERIFY(!about::GetKeyValue(registry, Registry::LocalMachine, location2, "MSINFO", value));
    Registry::Key key = 0;
    QCOMPARE(registry.openKey(Registry::LocalMachine, location1, 0, 0x2003F, key),
        Registry::AccessDenied);

    qputenv("PATH", "/nonexistent");
    QVERIFY(!about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value));
    QCOMPARE(value, std::string());
    qputenv("PATH", savedPath);
}

QTEST_APPLESS_MAIN(SysInfoTest)
#include "sysinfo_test.moc"
