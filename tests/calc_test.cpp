// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/command1_click.h"
#include "runtime/event_handler.h"
#include "runtime/number_text.h"
#include "tests/support/recording_message_boxes.h"

#include <QTest>
#include <functional>

using runtime::PlainPictureBox;
using runtime::PlainTextBox;

namespace {

// The main window without a window: three fields, the output box and the
// message boxes the press shows, untrapped run-time errors included.
struct Press
{
    PlainTextBox Y, R, A;
    PlainPictureBox Picture1;
    RecordingMessageBoxes boxes;

    Press(const QString& years, const QString& rate, const QString& amount)
        : Y(years.toStdString())
        , R(rate.toStdString())
        , A(amount.toStdString())
    {
    }

    void click()
    {
        runtime::runEventHandler(boxes, [this] {
            calc::Command1_Click({ Y, R, A, Picture1, boxes });
        });
    }

    QString line() const
    {
        QStringList lines;
        for (const auto& line : Picture1.lines())
            lines << QString::fromStdString(line);
        return lines.join(QLatin1Char('\n'));
    }

    QStringList shown() const
    {
        QStringList shown;
        for (const auto& box : boxes.boxes)
            shown << QString::fromStdString(
                box.title.value_or("(application title)") + ": " + box.prompt);
        return shown;
    }
};

const QString amountWarning = QStringLiteral("Error: Enter amount: Enter Correct amount");
const QString yearWarning = QStringLiteral("Error: Enter year: Enter year (1-100)");
const QString rateWarning = QStringLiteral("Error: Enter rate: Enter rate (.001-2.000)");
const QString overflow = QStringLiteral("(application title): Run-time error '6':\n\nOverflow");

// The grown amount by the recurrence itself, one rounded product and one
// rounded sum a year.
double grown(double amount, double rate, int years)
{
    double value = amount;
    for (int year = 1; year <= years; ++year)
        value = value + rate * value;
    return value;
}

// A text box that counts how often its text is read.
class CountingTextBox final : public runtime::TextBox
{
public:
    explicit CountingTextBox(std::string text)
        : text_(std::move(text))
    {
    }
    const std::string& text() const override
    {
        ++reads;
        return text_;
    }
    void setText(std::string_view text) override { text_ = text; }
    mutable int reads = 0;

private:
    std::string text_;
};

} // namespace

class CalcTest : public QObject
{
    Q_OBJECT

private slots:
    void printsGrownAmount_data();
    void printsGrownAmount();
    void everyYearFollowsTheRecurrence_data();
    void everyYearFollowsTheRecurrence();
    void yearTextsThatNameNoYear_data();
    void yearTextsThatNameNoYear();
    void inputChecks_data();
    void inputChecks();
    void amountWarningShowsTheTextAsTyped();
    void resultsBeyondTheRange_data();
    void resultsBeyondTheRange();
    void eachPressStartsAfresh();
    void fieldsAreReadAfreshAtEveryUse_data();
    void fieldsAreReadAfreshAtEveryUse();
};

void CalcTest::printsGrownAmount_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("line");

    QTest::newRow("year 1 is exactly 110") << "1"
                                           << "0.1"
                                           << "100"
                                           << "$110";
    QTest::newRow("year 6 sums products, not powers") << "6"
                                                      << "0.1"
                                                      << "100"
                                                      << "$177.15609999999998";
    QTest::newRow("5% year 1") << "1"
                               << "0.05"
                               << "1000"
                               << "$1050";
    QTest::newRow("5% year 2") << "2"
                               << "0.05"
                               << "1000"
                               << "$1102.5";
    QTest::newRow("5% year 3") << "3"
                               << "0.05"
                               << "1000"
                               << "$1157.625";
    QTest::newRow("rate 0 direct") << "4"
                                   << "0"
                                   << "250"
                                   << "$250";
    QTest::newRow("rate 0 chained") << "100"
                                    << "0"
                                    << "250"
                                    << "$250";
    QTest::newRow("rate -1 direct") << "3"
                                    << "-1"
                                    << "250"
                                    << "$0";
    QTest::newRow("rate -1 chained") << "50"
                                     << "-1"
                                     << "250"
                                     << "$0";
    QTest::newRow("amount 0") << "100"
                              << "2"
                              << "0"
                              << "$0";
    QTest::newRow("negative amount") << "2"
                                     << "0.1"
                                     << "-100"
                                     << "$-121";
    QTest::newRow("grouped amount") << "1"
                                    << "0.1"
                                    << "$1,000"
                                    << "$1100";
    QTest::newRow("subnormal amount") << "2"
                                      << "0.5"
                                      << "4e-323"
                                      << "$9e-323";
    QTest::newRow("rounds to zero") << "1"
                                    << "0.001"
                                    << "5e-324"
                                    << "$5e-324";
}

void CalcTest::printsGrownAmount()
{
    QFETCH(QString, years);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QString, line);
    Press press(years, rate, amount);
    press.click();
    QCOMPARE(press.line(), line);
    QVERIFY(!press.shown().contains(overflow));
}

void CalcTest::everyYearFollowsTheRecurrence_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");

    QTest::newRow("10% of 100") << "0.1"
                                << "100";
    QTest::newRow("5% of 1000") << "0.05"
                                << "1000";
    QTest::newRow("7.5% of 12345.67") << "0.075"
                                      << "12345.67";
    QTest::newRow("rate 2 of 1") << "2"
                                 << "1";
    QTest::newRow("0.1% of 3") << "0.001"
                               << "3";
}

void CalcTest::everyYearFollowsTheRecurrence()
{
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    const double r = runtime::toNumber(rate.toStdString());
    const double a = runtime::toNumber(amount.toStdString());
    for (int year = 1; year <= 100; ++year) {
        Press press(QString::number(year), rate, amount);
        press.click();
        QCOMPARE(
            press.line(), QString::fromStdString("$" + runtime::numberToText(grown(a, r, year))));
        QVERIFY(press.boxes.boxes.empty());
    }
}

void CalcTest::yearTextsThatNameNoYear_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QStringList>("shown");

    for (const char* years :
        { "05", " 5", "5 ", "5.0", "+5", "1e1", "07", "7.0", " 7", "50.5", "100.0" })
        QTest::newRow(years) << years << QStringList();
    QTest::newRow("0") << "0" << QStringList { yearWarning };
    QTest::newRow("101") << "101" << QStringList { yearWarning };
    QTest::newRow("letters become 0") << "five" << QStringList { yearWarning };
}

void CalcTest::yearTextsThatNameNoYear()
{
    QFETCH(QString, years);
    QFETCH(QStringList, shown);
    Press press(years, "0.1", "100");
    press.Picture1.printLine("$1 from an earlier press");
    press.click();
    QCOMPARE(press.line(), QString());
    QCOMPARE(press.shown(), shown);
}

void CalcTest::inputChecks_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("fieldsAfter"); // years, rate, amount

    QTest::newRow("all empty") << ""
                               << ""
                               << "" << QStringList { amountWarning, yearWarning, rateWarning }
                               << QStringList { "0", "0", "0" };
    QTest::newRow("amount letters")
        << "5"
        << "0.1"
        << "abc" << QStringList { amountWarning } << QStringList { "5", "0.1", "0" };
    QTest::newRow("years letters")
        << "xyz"
        << "0.1"
        << "100" << QStringList { yearWarning } << QStringList { "0", "0.1", "100" };
    QTest::newRow("rate letters") << "5"
                                  << "abc"
                                  << "100" << QStringList { rateWarning }
                                  << QStringList { "5", "0", "100" };
    QTest::newRow("lowest bounds pass")
        << "1"
        << "0.001"
        << "100" << QStringList() << QStringList { "1", "0.001", "100" };
    QTest::newRow("highest bounds pass")
        << "100"
        << "2"
        << "100" << QStringList() << QStringList { "100", "2", "100" };
    QTest::newRow("rate without leading zero")
        << "1"
        << ".001"
        << "100" << QStringList() << QStringList { "1", ".001", "100" };
    QTest::newRow("half year passes")
        << "50.5"
        << "0.1"
        << "100" << QStringList() << QStringList { "50.5", "0.1", "100" };
    QTest::newRow("year 0") << "0"
                            << "0.1"
                            << "100" << QStringList { yearWarning }
                            << QStringList { "0", "0.1", "100" };
    QTest::newRow("year negative")
        << "-3"
        << "0.1"
        << "100" << QStringList { yearWarning } << QStringList { "-3", "0.1", "100" };
    QTest::newRow("year 100.5") << "100.5"
                                << "0.1"
                                << "100" << QStringList { yearWarning }
                                << QStringList { "100.5", "0.1", "100" };
    QTest::newRow("rate 0.0009") << "5"
                                 << "0.0009"
                                 << "100" << QStringList { rateWarning }
                                 << QStringList { "5", "0.0009", "100" };
    QTest::newRow("rate 2.0001") << "5"
                                 << "2.0001"
                                 << "100" << QStringList { rateWarning }
                                 << QStringList { "5", "2.0001", "100" };
    QTest::newRow("rate negative")
        << "5"
        << "-0.5"
        << "100" << QStringList { rateWarning } << QStringList { "5", "-0.5", "100" };
    QTest::newRow("amount 0 and negative pass")
        << "5"
        << "0.1"
        << "-5" << QStringList() << QStringList { "5", "0.1", "-5" };
    QTest::newRow("year then rate")
        << "200"
        << "3"
        << "100" << QStringList { yearWarning, rateWarning } << QStringList { "200", "3", "100" };
}

void CalcTest::inputChecks()
{
    QFETCH(QString, years);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, fieldsAfter);
    Press press(years, rate, amount);
    press.click();
    QCOMPARE(press.shown(), shown);
    for (const auto& box : press.boxes.boxes)
        QCOMPARE(box.buttons, 0);
    QCOMPARE((QStringList { QString::fromStdString(press.Y.text()),
                 QString::fromStdString(press.R.text()), QString::fromStdString(press.A.text()) }),
        fieldsAfter);
}

void CalcTest::amountWarningShowsTheTextAsTyped()
{
    // The output box is already clear and the amount not yet repaired while
    // the warning is open.
    struct Watching final : runtime::MessageBoxes
    {
        std::function<void()> onShow;
        int msgBox(std::string_view, int, std::optional<std::string_view>) override
        {
            onShow();
            return Ok;
        }
    } boxes;
    PlainTextBox Y("5"), R("0.1"), A("ten");
    PlainPictureBox Picture1;
    Picture1.printLine("$1");
    std::string amountWhileOpen;
    bool boxWasClear = false;
    boxes.onShow = [&] {
        amountWhileOpen = A.text();
        boxWasClear = Picture1.lines().empty();
    };
    calc::Command1_Click({ Y, R, A, Picture1, boxes });
    QCOMPARE(amountWhileOpen, std::string("ten"));
    QVERIFY(boxWasClear);
    QCOMPARE(A.text(), std::string("0"));
}

void CalcTest::resultsBeyondTheRange_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("overflows");

    QTest::newRow("first product of year 1") << "1"
                                             << "1e308"
                                             << "" << true;
    QTest::newRow("year 7 prints, then the chain overflows") << "7"
                                                             << "1e300"
                                                             << "$2.1870000000000003e+303" << true;
    QTest::newRow("year 20 lies beyond the overflow") << "20"
                                                      << "1e300"
                                                      << "" << true;
    QTest::newRow("year 1 prints, then year 99 overflows") << "1"
                                                           << "1.1e261"
                                                           << "$3.3e+261" << true;
    QTest::newRow("year 99 just within the range") << "1"
                                                   << "1e261"
                                                   << "$3e+261" << false;
}

void CalcTest::resultsBeyondTheRange()
{
    QFETCH(QString, years);
    QFETCH(QString, amount);
    QFETCH(QString, line);
    QFETCH(bool, overflows);
    Press press(years, "2", amount);
    press.click();
    QCOMPARE(press.line(), line);
    QCOMPARE(press.shown(), overflows ? QStringList { overflow } : QStringList());
}

void CalcTest::eachPressStartsAfresh()
{
    Press press("3", "0.05", "1000");
    press.click();
    press.click();
    QCOMPARE(press.Picture1.lines(), std::vector<std::string> { "$1157.625" });
    press.Y.setText("3.0");
    press.click();
    QVERIFY(press.Picture1.lines().empty());
}

void CalcTest::fieldsAreReadAfreshAtEveryUse_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<int>("amountReads");
    QTest::addColumn<int>("rateReads");

    // Amount: 2 by the checks, 2^k by year k's direct value, 64 by the seed.
    // Rate: 3 by the checks, 2^k - 1 by year k, 63 by the seed, 93 by the
    // chain, and 1 more where a chained year prints.
    // Years: 3 by the checks and 100 by the comparisons, always.
    QTest::newRow("1") << "1" << 68 << 160;
    QTest::newRow("2") << "2" << 70 << 162;
    QTest::newRow("3") << "3" << 74 << 166;
    QTest::newRow("4") << "4" << 82 << 174;
    QTest::newRow("5") << "5" << 98 << 190;
    QTest::newRow("6") << "6" << 130 << 222;
    QTest::newRow("7") << "7" << 66 << 160;
    QTest::newRow("100") << "100" << 66 << 160;
    QTest::newRow("no year") << "50.5" << 66 << 159;
}

void CalcTest::fieldsAreReadAfreshAtEveryUse()
{
    QFETCH(QString, years);
    QFETCH(int, amountReads);
    QFETCH(int, rateReads);
    CountingTextBox Y(years.toStdString()), R("0.1"), A("100");
    PlainPictureBox Picture1;
    RecordingMessageBoxes boxes;
    calc::Command1_Click({ Y, R, A, Picture1, boxes });
    QCOMPARE(A.reads, amountReads);
    QCOMPARE(R.reads, rateReads);
    QCOMPARE(Y.reads, 103);
}

QTEST_APPLESS_MAIN(CalcTest)
#include "calc_test.moc"
