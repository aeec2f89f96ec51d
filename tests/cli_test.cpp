// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QTest>

namespace {

struct Run
{
    QString out;
    QString err;
    int status;
};

Run quomira(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUOMIRA_CLI), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("quomira did not finish");
    return { QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()), process.exitCode() };
}

const QString usage = QStringLiteral("Usage: quomira [--] YEARS RATE AMOUNT | quomira --table [--] "
                                     "RATE AMOUNT (see quomira --help)\n");
const QString overflow = QStringLiteral("Quomira100: Run-time error '6': Overflow\n");

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void onePress_data();
    void onePress();
    void helpShowsExamples();
    void tableMatchesSinglePresses();
    void tableReportsEachErrorOnce();
};

void CliTest::onePress_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");

    QTest::newRow("year 1") << QStringList { "1", "0.1", "100" } << "$110\n"
                            << "" << 0;
    QTest::newRow("year 6") << QStringList { "6", "0.1", "100" } << "$177.15609999999998\n"
                            << "" << 0;
    QTest::newRow("year 3 at 5%") << QStringList { "3", "0.05", "1000" } << "$1157.625\n"
                                  << "" << 0;
    QTest::newRow("year that names no year") << QStringList { "05", "0.1", "100" } << ""
                                             << "" << 1;
    QTest::newRow("empty texts")
        << QStringList { "", "", "" } << ""
        << "Error: Enter amount: Enter Correct amount\nError: Enter year: Enter year (1-100)\n"
           "Error: Enter rate: Enter rate (.001-2.000)\n"
        << 1;
    QTest::newRow("overflow after a line")
        << QStringList { "7", "2", "1e300" } << "$2.1870000000000003e+303\n"
        << overflow << 3;
    QTest::newRow("negative rate after --")
        << QStringList { "--", "5", "-0.5", "100" } << "$3.125\n"
        << "Error: Enter rate: Enter rate (.001-2.000)\n"
        << 0;
    QTest::newRow("negative rate without --")
        << QStringList { "5", "-0.5", "100" } << "" << usage << 2;
    QTest::newRow("too few") << QStringList { "5", "0.1" } << "" << usage << 2;
    QTest::newRow("too many") << QStringList { "5", "0.1", "100", "7" } << "" << usage << 2;
    QTest::newRow("unknown option")
        << QStringList { "--rate", "5", "0.1", "100" } << "" << usage << 2;
    QTest::newRow("table with three texts")
        << QStringList { "--table", "5", "0.1", "100" } << "" << usage << 2;
    QTest::newRow("version") << QStringList { "--version" } << "quomira 1.00\n"
                             << "" << 0;
}

void CliTest::onePress()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, status);
    const Run run = quomira(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
}

void CliTest::helpShowsExamples()
{
    const Run run = quomira({ "--help" });
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith("Usage: quomira [--] YEARS RATE AMOUNT\n"));
    QVERIFY(run.out.contains("quomira 6 0.1 100            prints $177.15609999999998"));
    QCOMPARE(run.err, QString());
}

void CliTest::tableMatchesSinglePresses()
{
    const Run table = quomira({ "--table", "0.075", "12345.67" });
    QCOMPARE(table.status, 0);
    QCOMPARE(table.err, QString());
    const QStringList lines = table.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 100);
    for (int year = 1; year <= 100; ++year) {
        const Run single = quomira({ QString::number(year), "0.075", "12345.67" });
        QCOMPARE(lines[year - 1], QString::number(year) + '\t' + single.out.trimmed().mid(1));
    }
}

void CliTest::tableReportsEachErrorOnce()
{
    // The chain leaves the range at year 18 on every press; years 1 to 17
    // print before it does. A rate of 3 draws its warning once.
    const Run table = quomira({ "--table", "3", "1e300" });
    QCOMPARE(table.status, 3);
    QCOMPARE(table.err, "Error: Enter rate: Enter rate (.001-2.000)\n" + overflow);
    const QStringList lines = table.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 100);
    QCOMPARE(lines[0], QStringLiteral("1\t4e+300"));
    int printed = 0;
    for (const QString& line : lines)
        printed += !line.endsWith('\t');
    QVERIFY(printed > 0 && printed < 100);
    QVERIFY(lines[99].endsWith('\t'));
}

QTEST_GUILESS_MAIN(CliTest)
#include "cli_test.moc"
