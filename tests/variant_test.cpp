// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/error.h"
#include "runtime/event_handler.h"
#include "runtime/variant.h"
#include "tests/support/recording_message_boxes.h"

#include <QTest>

using runtime::RuntimeError;
using runtime::Variant;

Q_DECLARE_METATYPE(Variant)

class VariantTest : public QObject
{
    Q_OBJECT

private slots:
    void arithmetic_data();
    void arithmetic();
    void errors_data();
    void errors();
    void assignEmptiesItsSource();
    void untrappedErrorEndsOnlyTheHandler();
};

void VariantTest::arithmetic_data()
{
    QTest::addColumn<bool>("multiply");
    QTest::addColumn<Variant>("left");
    QTest::addColumn<Variant>("right");
    QTest::addColumn<Variant>("result");

    QTest::newRow("double times text")
        << true << Variant(100.0) << Variant(std::string("0.1")) << Variant(10.0);
    QTest::newRow("text times text")
        << true << Variant(std::string("2")) << Variant(std::string(" 3 ")) << Variant(6.0);
    QTest::newRow("empty times double") << true << Variant() << Variant(5.0) << Variant(0.0);
    QTest::newRow("double plus double")
        << false << Variant(0.1) << Variant(0.2) << Variant(0.1 + 0.2);
    QTest::newRow("text plus double")
        << false << Variant(std::string("1,000")) << Variant(1.0) << Variant(1001.0);
    QTest::newRow("text plus text joins")
        << false << Variant(std::string("1")) << Variant(std::string("2"))
        << Variant(std::string("12"));
    QTest::newRow("empty plus text joins")
        << false << Variant() << Variant(std::string("1A")) << Variant(std::string("1A"));
    QTest::newRow("underflow is no error")
        << true << Variant(1e-300) << Variant(1e-300) << Variant(0.0);
}

void VariantTest::arithmetic()
{
    QFETCH(bool, multiply);
    QFETCH(Variant, left);
    QFETCH(Variant, right);
    QFETCH(Variant, result);
    const Variant actual = multiply ? runtime::varMul(left, right) : runtime::varAdd(left, right);
    QCOMPARE(actual.type(), result.type());
    QCOMPARE(actual.toText(), result.toText());
}

void VariantTest::errors_data()
{
    QTest::addColumn<bool>("multiply");
    QTest::addColumn<Variant>("left");
    QTest::addColumn<Variant>("right");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");

    QTest::newRow("product beyond the range")
        << true << Variant(1e308) << Variant(std::string("2")) << 6 << "Overflow";
    QTest::newRow("sum beyond the range")
        << false << Variant(1.7e308) << Variant(1.7e308) << 6 << "Overflow";
    QTest::newRow("text that is no number")
        << true << Variant(1.0) << Variant(std::string("abc")) << 13 << "Type mismatch";
    QTest::newRow("empty text beside a number")
        << false << Variant(std::string()) << Variant(1.0) << 13 << "Type mismatch";
}

void VariantTest::errors()
{
    QFETCH(bool, multiply);
    QFETCH(Variant, left);
    QFETCH(Variant, right);
    QFETCH(int, number);
    QFETCH(QString, description);
    try {
        multiply ? runtime::varMul(left, right) : runtime::varAdd(left, right);
        QFAIL("no run-time error");
    } catch (const RuntimeError& error) {
        QCOMPARE(error.number(), number);
        QCOMPARE(QString::fromStdString(error.description()), description);
    }
}

void VariantTest::assignEmptiesItsSource()
{
    Variant source(2.5);
    Variant destination(std::string("old"));
    runtime::varMove(destination, source);
    QVERIFY(source.isEmpty());
    QCOMPARE(destination, Variant(2.5));

    Variant copy;
    runtime::varDup(copy, destination);
    QCOMPARE(copy, Variant(2.5));
    QCOMPARE(destination, Variant(2.5));
}

void VariantTest::untrappedErrorEndsOnlyTheHandler()
{
    RecordingMessageBoxes boxes;
    bool ranOn = false;
    runtime::runEventHandler(boxes, [&] {
        runtime::varMul(Variant(1e308), Variant(10.0));
        ranOn = true;
    });
    QVERIFY(!ranOn);
    const std::vector<RecordingMessageBoxes::Box> expected { { "Run-time error '6':\n\nOverflow", 0,
        std::nullopt } };
    QCOMPARE(boxes.boxes, expected);

    // A handler that raises nothing shows nothing.
    runtime::runEventHandler(boxes, [&] { ranOn = true; });
    QVERIFY(ranOn);
    QCOMPARE(boxes.boxes.size(), std::size_t(1));
}

QTEST_APPLESS_MAIN(VariantTest)
#include "variant_test.moc"
