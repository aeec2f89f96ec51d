// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/error.h"
#include "runtime/number_text.h"
#include "tests/support/reference_number.h"

#include <QTest>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <regex>

using runtime::numberToText;
using runtime::parseNumber;

namespace {

quint64 bits(double value) { return std::bit_cast<quint64>(value); }

} // namespace

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesNumbers_data();
    void parsesNumbers();
    void rejectsNonNumbers_data();
    void rejectsNonNumbers();
    void longTexts_data();
    void longTexts();
    void conversionRaisesTypeMismatch();
    void printsShortestText_data();
    void printsShortestText();
    void printedTextReadsBack();
    void nearNumbersFollowTheGrammar();
};

void NumberTextTest::parsesNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("integer") << "5" << 5.0;
    QTest::newRow("blanks around") << " \t5 \t" << 5.0;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("minus sign") << "-5" << -5.0;
    QTest::newRow("dollar") << "$5" << 5.0;
    QTest::newRow("sign then dollar") << "-$5.5" << -5.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("leading point") << ".001" << 0.001;
    QTest::newRow("rate bound") << "0.001" << 0.001;
    QTest::newRow("leading zeros") << "05" << 5.0;
    QTest::newRow("exponent") << "1e1" << 10.0;
    QTest::newRow("signed exponent") << "2.5E+2" << 250.0;
    QTest::newRow("negative exponent") << "1e-2" << 0.01;
    QTest::newRow("one group") << "1,000" << 1000.0;
    QTest::newRow("groups and fraction") << "12,345,678.5" << 12345678.5;
    QTest::newRow("half year") << "50.5" << 50.5;
    QTest::newRow("correctly rounded") << "0.1" << 0.1;
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("smallest subnormal") << "4.9e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("underflow to zero") << "1e-400" << 0.0;
    QTest::newRow("negative underflow") << "-1e-400" << -0.0;
    QTest::newRow("zero with huge exponent") << "0e99999999999999999999" << 0.0;
}

void NumberTextTest::parsesNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const auto parsed = parseNumber(text.toStdString());
    QVERIFY(parsed.has_value());
    QCOMPARE(bits(*parsed), bits(value));
    QVERIFY(runtime::isNumeric(text.toStdString()));
}

void NumberTextTest::rejectsNonNumbers_data()
{
    QTest::addColumn<QString>("text");

    for (const char* text : { "", "   ", "inf", "nan", "0x10", "&H10", "5%", "1.2.3", "1e", "1e+",
             "--1", "+-1", "-", ".", "$", "$-5", "5$", "1,5", "1,00", ",100", "1,0000", "1,000,00",
             "1,000,", "1 000", "e5", "1e1.5", "1e400", "-1e400", "abc", "5 years" })
        QTest::newRow(*text ? text : "empty") << QString::fromUtf8(text);
}

void NumberTextTest::rejectsNonNumbers()
{
    QFETCH(QString, text);
    QVERIFY(!parseNumber(text.toStdString()).has_value());
    QVERIFY(!runtime::isNumeric(text.toStdString()));
}

void NumberTextTest::longTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    constexpr int megabyte = 1 << 20;
    QTest::newRow("leading zeros") << QByteArray(megabyte, '0') + "1" << true << 1.0;
    QTest::newRow("tiny fraction") << "0." + QByteArray(megabyte, '0') + "1" << true << 0.0;
    QTest::newRow("digits beyond the range") << QByteArray(megabyte, '9') << false << 0.0;
    QTest::newRow("long exponent") << "1e-" + QByteArray(megabyte, '9') << true << 0.0;
    QTest::newRow("letters") << QByteArray(megabyte, 'x') << false << 0.0;
    QTest::newRow("digits then a letter") << QByteArray(megabyte, '1') + "x" << false << 0.0;
}

void NumberTextTest::longTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto parsed = parseNumber(std::string_view(text.constData(), text.size()));
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value);
}

void NumberTextTest::conversionRaisesTypeMismatch()
{
    QCOMPARE(runtime::toNumber(" 2.5 "), 2.5);
    try {
        runtime::toNumber("2.5x");
        QFAIL("no run-time error");
    } catch (const runtime::RuntimeError& error) {
        QCOMPARE(error.number(), 13);
        QCOMPARE(error.description(), std::string("Type mismatch"));
    }
}

void NumberTextTest::printsShortestText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("integer") << 110.0 << "110";
    QTest::newRow("seventeen digits") << 177.15609999999998 << "177.15609999999998";
    QTest::newRow("fraction") << 1157.625 << "1157.625";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("negative") << -100.0 << "-100";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("largest fixed") << 123456789012345680000.0 << "123456789012345680000";
    QTest::newRow("smallest exponent form above") << 1e21 << "1e+21";
    QTest::newRow("large") << 2.187e303 << "2.187e+303";
    QTest::newRow("smallest fixed") << 1e-6 << "0.000001";
    QTest::newRow("small fixed") << 0.000001234 << "0.000001234";
    QTest::newRow("below fixed") << 1.5e-7 << "1.5e-7";
    QTest::newRow("subnormal") << std::numeric_limits<double>::denorm_min() << "5e-324";
    QTest::newRow("largest") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    QTest::newRow("negative exponent form") << -2.5e-10 << "-2.5e-10";
}

void NumberTextTest::printsShortestText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(numberToText(value)), text);
}

void NumberTextTest::printedTextReadsBack()
{
    // Random bit patterns cover every exponent, subnormals and both signs.
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        const std::string text = numberToText(value);
        const auto parsed = parseNumber(text);
        if (!parsed || bits(*parsed) != bits(value == 0 ? 0.0 : value))
            QFAIL(qPrintable(
                QStringLiteral("%1 does not read back").arg(QString::fromStdString(text))));
    }
}

void NumberTextTest::nearNumbersFollowTheGrammar()
{
    // An independent reading of the grammar: a regular expression for the
    // form, strtod (correctly rounded, in the C locale) for the value.
    const std::regex grammar(
        R"(^[ \t]*[+-]?\$?((\d{1,3}(,\d{3})+|\d+)(\.\d*)?|\.\d+)([eE][+-]?\d+)?[ \t]*$)");
    const auto reference = [&](const std::string& text) -> std::optional<double> {
        return std::regex_match(text, grammar) ? referenceValue(text) : std::nullopt;
    };

    // Texts made of the pieces numbers are made of, in any order.
    std::mt19937 random(1222);
    const char* pieces[] = { "0", "1", "9", "000", "123", "99999999999999999999", ",", ",000", ".",
        "e", "E", "+", "-", "$", " ", "\t", "e308", "e-330", "e99999", "x", "%" };
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        const int count = 1 + static_cast<int>(random() % 7);
        for (int piece = 0; piece < count; ++piece)
            text += pieces[random() % std::size(pieces)];
        const auto expected = reference(text);
        const auto parsed = parseNumber(text);
        if (parsed.has_value() != expected.has_value()
            || runtime::isNumeric(text) != parsed.has_value()
            || (parsed && bits(*parsed) != bits(*expected)))
            QFAIL(qPrintable(
                QStringLiteral("\"%1\" read wrongly").arg(QString::fromStdString(text))));
    }
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
