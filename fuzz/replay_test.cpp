// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a fuzz target on every file of its seed corpus and of its kept
// regression cases, one row each, as part of the tests. A target stops the
// process on a fault, so a failing row ends the test with it.
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

class ReplayTest : public QObject
{
    Q_OBJECT

private slots:
    void replays_data();
    void replays();
};

void ReplayTest::replays_data()
{
    QTest::addColumn<QString>("path");
    for (const char* folder : { FUZZ_CORPUS, FUZZ_REGRESSIONS }) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(dir.dirName() + '/' + name)) << dir.filePath(name);
    }
}

void ReplayTest::replays()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                 static_cast<std::size_t>(bytes.size())),
        0);
}

QTEST_APPLESS_MAIN(ReplayTest)
#include "replay_test.moc"
