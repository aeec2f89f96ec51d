// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1_layout.h"
#include "tests/support/drawn_text.h"
#include "tests/support/form1_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using Fixture = Form1Fixture;

namespace {

// Notifications shown to screen readers: their name and what they tell.
struct Shown
{
    QString name;
    QString description;
    // QCOMPARE needs equality to compare whole lists of notifications; a difference in either text
    // or in their order fails.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Records what a notification tells each time it is shown.
class NoticeRecorder final : public QObject
{
public:
    QList<Shown> shown;

protected:
    // Runs for each event of the object it is installed on. The false at the end lets the event go
    // on to that object, so watching does not change what the notification does.
    bool eventFilter(QObject* notice, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
            // The texts are copied at the moment of the Show event. They must therefore be in
            // place before the notification is shown, and a later change does not alter the
            // record.
            shown.append({ told->text(QAccessible::Name), told->text(QAccessible::Description) });
        }
        return false;
    }
};

// Presses Calculate from the keyboard once for each year, with the same rate
// and amount, and leaves the focus on the button.
void pressWithKeys(Fixture& fixture, const QStringList& years, const char* rate, const char* amount)
{
    auto* Command1 = fixture.control<QPushButton>("Command1");
    for (const QString& year : years) {
        fixture.fill(qPrintable(year), rate, amount);
        // The key goes to the button after fill has set the fields, so each year is calculated
        // from its own input. A press and release of Space clicks a focused button.
        Command1->setFocus();
        QTest::keyClick(Command1, Qt::Key_Space);
    }
    // With no years the button was never given the focus here, so there is nothing to check.
    if (!years.isEmpty())
        QCOMPARE(fixture.form.focusWidget(), Command1);
}

// Moves the focus back from the button to the output box, as a user does.
void focusOutputBox(Fixture& fixture)
{
    // Starting from the button gives the same way in whether or not anything was calculated
    // before. The step back with Shift+Tab relies on the output box coming just before Command1 in
    // the tab order, and the comparison checks that it does.
    auto* Command1 = fixture.control<QPushButton>("Command1");
    Command1->setFocus();
    QTest::keyClick(Command1, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(fixture.form.focusWidget(), fixture.picture());
}

// Put on the clipboard before a test acts, so that a clipboard left alone can be told from one
// that was written to.
const QString earlier = QStringLiteral("copied earlier");

} // namespace

// Lets a list of notifications be a column of a test table, stored by addColumn and read back by
// QFETCH.
Q_DECLARE_METATYPE(QList<Shown>)

class PictureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before all the tests, so the accessibility support is in place
    // before a test asks for an accessible interface.
    void initTestCase() { runtime::qt::installAccessibility(); }

    // Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner then
    // runs once for each row. Renaming one without the other breaks the pair.
    void copyKeysCopyTheShownLine_data();
    void copyKeysCopyTheShownLine();
    void keysChangeNothing_data();
    void keysChangeNothing();
    void contextMenuHasCopy_data();
    void contextMenuHasCopy();
    void readAsReadOnlyText();
    void textIsOneRun_data();
    void textIsOneRun();
    void eachPrintedLineIsAnnounced_data();
    void eachPrintedLineIsAnnounced();
    void wideLinesAreShownSmallerOrCut_data();
    void wideLinesAreShownSmallerOrCut();
    void linesAreDrawnWholeOrMarked_data();
    void linesAreDrawnWholeOrMarked();
};

void PictureBoxTest::copyKeysCopyTheShownLine_data()
{
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("copied"); // empty: the clipboard keeps what it had

    QTest::newRow("no press yet") << QStringList {} << "0.1"
                                  << "100" << QString();
    QTest::newRow("one press") << QStringList { "6" } << "0.1"
                               << "100"
                               << "$177.15609999999998";
    // 1000 at 0.05 over 3 years is 1000 × 1.05³ = 1157.625; the line for 1 year must be gone, not
    // joined to it.
    QTest::newRow("the second press replaces the first") << QStringList { "1", "3" } << "0.05"
                                                         << "1000"
                                                         << "$1157.625";
    // 1e300 × 3⁷ is about 2.187e303. The copy must hold all the digits although the box is too
    // narrow for the line.
    QTest::newRow("a line wider than the box") << QStringList { "7" } << "2"
                                               << "1e300"
                                               << "$2.1870000000000003e+303";
    // The second press must also clear the line of the first, so nothing is left to copy.
    QTest::newRow("the last press printed nothing") << QStringList { "6", "05" } << "0.1"
                                                    << "100" << QString();
}

void PictureBoxTest::copyKeysCopyTheShownLine()
{
    QFETCH(QStringList, years);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QString, copied);
    Fixture fixture;
    pressWithKeys(fixture, years, qPrintable(rate), qPrintable(amount));
    focusOutputBox(fixture);
    QCOMPARE(fixture.picture()->shownText(), copied);

    // Every key of the platform's copy command, not only Ctrl+C.
    const QList<QKeySequence> copyKeys = QKeySequence::keyBindings(QKeySequence::Copy);
    // Makes sure the list holds at least the usual keys; with an empty list the loop below would
    // check nothing and still pass.
    QVERIFY(copyKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_C)));
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QKeySequence& keys : copyKeys) {
        // Reset for each key sequence, or the text copied by the one before would make a sequence
        // that does nothing look right.
        clipboard->setText(earlier);
        // The spy is made after the clipboard is filled, so that this change is not counted as one
        // made by the keys.
        QSignalSpy changes(clipboard, &QClipboard::dataChanged);
        QTest::keySequence(fixture.picture(), keys);
        if (copied.isEmpty()) {
            // The count catches even a copy that writes the same text again, which comparing the
            // text alone would miss.
            QCOMPARE(changes.count(), 0);
            QCOMPARE(clipboard->text(), earlier);
        } else {
            QCOMPARE(clipboard->text(), copied);
        }
        // Copying takes nothing out of the box, so the next key sequence finds the same line.
        QCOMPARE(fixture.picture()->shownText(), copied);
    }
}

void PictureBoxTest::keysChangeNothing_data()
{
    QTest::addColumn<QKeySequence>("keys");

    QTest::newRow("a digit") << QKeySequence(Qt::Key_5);
    QTest::newRow("a letter") << QKeySequence(Qt::Key_X);
    QTest::newRow("backspace") << QKeySequence(Qt::Key_Backspace);
    QTest::newRow("delete") << QKeySequence(Qt::Key_Delete);
    // The clipboard holds "$9" when the keys are sent, so a paste that worked would show in the
    // box.
    QTest::newRow("paste") << QKeySequence(QKeySequence::Paste);
    // A cut that worked would show twice: the box would lose its line and the clipboard its "$9".
    QTest::newRow("cut") << QKeySequence(QKeySequence::Cut);
}

void PictureBoxTest::keysChangeNothing()
{
    QFETCH(QKeySequence, keys);
    Fixture fixture;
    pressWithKeys(fixture, { "1" }, "0.1", "100");
    focusOutputBox(fixture);
    QGuiApplication::clipboard()->setText(QStringLiteral("$9"));
    QTest::keySequence(fixture.picture(), keys);
    // 100 at 0.1 over 1 year gives $110, which differs from the clipboard's "$9", so neither text
    // can pass for the other.
    QCOMPARE(fixture.picture()->shownText(), QStringLiteral("$110"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("$9"));
    // An ignored key must not move the focus away either.
    QCOMPARE(fixture.form.focusWidget(), fixture.picture());
}

enum class MenuOpening { RightClick, MenuKey, ShiftF10 };

// Each way to open the menu is tried with a line and with an empty box, because the Copy item must
// be enabled only in the first case.
void PictureBoxTest::contextMenuHasCopy_data()
{
    QTest::addColumn<MenuOpening>("opening");
    QTest::addColumn<bool>("pressed");

    QTest::newRow("right click, a line shown") << MenuOpening::RightClick << true;
    QTest::newRow("right click, the box empty") << MenuOpening::RightClick << false;
    QTest::newRow("Menu key, a line shown") << MenuOpening::MenuKey << true;
    QTest::newRow("Menu key, the box empty") << MenuOpening::MenuKey << false;
    QTest::newRow("Shift+F10, a line shown") << MenuOpening::ShiftF10 << true;
    QTest::newRow("Shift+F10, the box empty") << MenuOpening::ShiftF10 << false;
}

void PictureBoxTest::contextMenuHasCopy()
{
    QFETCH(MenuOpening, opening);
    QFETCH(bool, pressed);
    Fixture fixture;
    if (pressed)
        pressWithKeys(fixture, { "6" }, "0.1", "100");
    // Done in both cases, so that the keys that open the menu reach the box and the last check can
    // ask for the focus to be back there.
    focusOutputBox(fixture);
    const QString line = pressed ? QStringLiteral("$177.15609999999998") : QString();
    QGuiApplication::clipboard()->setText(earlier);

    runtime::qt::PictureBoxWidget* box = fixture.picture();
    switch (opening) {
    case MenuOpening::RightClick:
        // Through the window, where a right click becomes a context menu request.
        QTest::mouseClick(fixture.form.windowHandle(), Qt::RightButton, {},
            box->mapTo(&fixture.form, box->rect().center()));
        break;
    case MenuOpening::MenuKey:
        QTest::keyClick(box, Qt::Key_Menu);
        break;
    case MenuOpening::ShiftF10:
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
    QMenu* menu = nullptr;
    // The menu may open only after the event loop has run, so this retries until a popup is there.
    // The assignment inside the condition keeps the menu it found for the steps below.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    // The menu must belong to the box, and the box must own no second one.
    QCOMPARE(box->findChildren<QMenu*>().size(), 1);
    const QList<QAction*> items = menu->actions();
    // Copy is the only item; a box that cannot be edited offers no cut or paste.
    QCOMPARE(items.size(), 1);
    QAction* copyItem = items.first();
    QCOMPARE(copyItem->text(), QStringLiteral("Copy"));
    QCOMPARE(copyItem->isEnabled(), pressed);

    // Chosen as the user opened it: with the mouse, or with Enter.
    if (opening == MenuOpening::RightClick)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copyItem).center());
    else
        QTest::keyClick(menu, Qt::Key_Return);
    // A menu still open here is accepted only for the empty box. It is closed with Escape, since
    // the wait below ends only when no popup is left.
    if (QApplication::activePopupWidget() == menu) {
        QVERIFY(!pressed); // a disabled item leaves the menu open
        QTest::keyClick(menu, Qt::Key_Escape);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // With a line shown the clipboard must now hold it; choosing the disabled item must leave the
    // earlier text in place.
    QCOMPARE(QGuiApplication::clipboard()->text(), pressed ? line : earlier);
    QCOMPARE(box->shownText(), line);
    // The popup took the keyboard while it was open; closing it must give the focus back to the
    // box, so that a keyboard user stays in place.
    QCOMPARE(fixture.form.focusWidget(), box);
}

void PictureBoxTest::readAsReadOnlyText()
{
    Fixture fixture;
    pressWithKeys(fixture, { "6" }, "0.1", "100");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(fixture.picture());
    // Screen readers are told of a text field that is read-only, so its text can be explored like
    // that of an edit field without offering to change it.
    QCOMPARE(box->role(), QAccessible::EditableText);
    const QAccessible::State state = box->state();
    QVERIFY(state.readOnly);
    QVERIFY(!state.editable);
    QVERIFY(state.focusable);
    // The state flags alone are not enough: if this interface were there, an assistive tool could
    // still try to insert or delete text through it.
    QVERIFY(!box->editableTextInterface());
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Results"));
    // The tooltip shows the line; the description does not say it again.
    QCOMPARE(fixture.picture()->toolTip(), QStringLiteral("$177.15609999999998"));
    QCOMPARE(box->text(QAccessible::Description), QString());
    QAccessibleTextInterface* text = box->textInterface();
    // The end offset is exclusive, so the character count as the end asks for the whole line.
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("$177.15609999999998"));
    QCOMPARE(text->selectionCount(), 0);
}

// A run is a stretch of text with the same formatting. The table expects one run over the whole
// line, from 0 to an exclusive end of 9, for each offset inside it.
void PictureBoxTest::textIsOneRun_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // "$1157.625" has 9 characters.
    QTest::newRow("first character") << 0 << 0 << 9;
    QTest::newRow("a middle character") << 4 << 0 << 9;
    QTest::newRow("last character") << 8 << 0 << 9;
    // Offset 9 equals the length and is already outside, as the valid offsets are 0 to 8; both
    // ends then come back as -1.
    QTest::newRow("past the end") << 9 << -1 << -1;
    QTest::newRow("before the start") << -1 << -1 << -1;
}

void PictureBoxTest::textIsOneRun()
{
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);
    Fixture fixture;
    pressWithKeys(fixture, { "3" }, "0.05", "1000");
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(fixture.picture())->textInterface();
    QCOMPARE(text->characterCount(), 9);
    // The ends start at -2, a value no row expects, so a call that leaves them unset fails instead
    // of passing by chance.
    int runStart = -2;
    int runEnd = -2;
    // An empty string means the run has no formatting to report, inside the line as well as
    // outside it.
    QCOMPARE(text->attributes(offset, &runStart, &runEnd), QString());
    QCOMPARE(runStart, start);
    QCOMPARE(runEnd, end);
}

void PictureBoxTest::eachPrintedLineIsAnnounced_data()
{
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QList<Shown>>("shown");
    QTest::addColumn<bool>("noticeLeftShown");

    const Shown line { "Results", "$177.15609999999998" };
    QTest::newRow("a press that prints") << QStringList { "6" } << QList<Shown> { line } << true;
    // Repeating a calculation must be heard again although the line is the same, so two Show
    // events are expected, not one.
    QTest::newRow("two presses, the same line")
        << QStringList { "6", "6" } << QList<Shown> { line, line } << true;
    QTest::newRow("a press that prints nothing")
        << QStringList { "05" } << QList<Shown> {} << false;
    // The second press adds no announcement and also takes away the notification of the first.
    QTest::newRow("a line, then a press that prints nothing")
        << QStringList { "6", "05" } << QList<Shown> { line } << false;
}

void PictureBoxTest::eachPrintedLineIsAnnounced()
{
    QFETCH(QStringList, years);
    QFETCH(QList<Shown>, shown);
    QFETCH(bool, noticeLeftShown);
    Fixture fixture;
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(fixture.picture());
    // The notification is there before anything is printed, so the filter can be installed ahead
    // of the first press and misses no Show event.
    QCOMPARE(box->childCount(), 1);
    QAccessibleInterface* notice = box->child(0);
    QCOMPARE(notice->role(), QAccessible::Notification);
    NoticeRecorder recorder;
    notice->object()->installEventFilter(&recorder);

    pressWithKeys(fixture, years, "0.1", "100");
    // Compares number, order and texts at once, so an extra or a missing announcement fails as a
    // wrong one does.
    QCOMPARE(recorder.shown, shown);

    // What screen readers find under the box afterwards: the last line, or
    // no notification at all.
    QCOMPARE(!notice->state().invisible, noticeLeftShown);
    // shown.last() is evaluated only when a notice is left; the table keeps noticeLeftShown false
    // in the row whose list is empty.
    QCOMPARE(
        notice->text(QAccessible::Description), noticeLeftShown ? shown.last().description : "");
    // It takes no room in the box and no focus.
    QVERIFY(notice->rect().isEmpty());
    QVERIFY(!notice->state().focusable);
}

// How a line may be fitted: at the size of the box's font, at a smaller size but whole, or at the
// smallest size allowed with its end cut off.
enum class Drawn { AsIs, Smaller, SmallestAndCut };

void PictureBoxTest::wideLinesAreShownSmallerOrCut_data()
{
    QTest::addColumn<QString>("line"); // "": the shortest line wider than the box
    QTest::addColumn<Drawn>("drawn");

    QTest::newRow("a line that fits") << "$177.15609999999998" << Drawn::AsIs;
    // The width of a character depends on the font in use, so the test builds this line itself by
    // measuring.
    QTest::newRow("a line a character too wide") << "" << Drawn::Smaller;
    QTest::newRow("a line too wide at any size")
        << "$" + QString(60, QLatin1Char('1')) << Drawn::SmallestAndCut;
}

void PictureBoxTest::wideLinesAreShownSmallerOrCut()
{
    QFETCH(QString, line);
    QFETCH(Drawn, drawn);
    Fixture fixture;
    runtime::qt::PictureBoxWidget* box = fixture.picture();
    // Adds one digit at a time until the line is just wider than the box. It then exceeds the
    // width by less than one digit, so a slightly smaller font is enough and no cut is needed.
    if (line.isEmpty()) {
        line = QStringLiteral("$1");
        while (box->fontMetrics().horizontalAdvance(line) <= box->contentsRect().width())
            line += QLatin1Char('1');
    }
    // Prints straight into the box, since the lines wanted here are chosen for their width and
    // need not be results of a calculation.
    box->printLine(line.toStdString());
    const double size = box->font().pointSizeF();
    const runtime::LineFit fit = box->lineFit(line);
    switch (drawn) {
    case Drawn::AsIs:
        QCOMPARE(fit.size, size);
        QVERIFY(!fit.cut);
        break;
    case Drawn::Smaller:
        // The size must be strictly below the font's own, or nothing was shrunk, and no smaller
        // than the limit under which a line is cut instead.
        QVERIFY2(fit.size < size && fit.size >= runtime::smallestCaptionPoints,
            qPrintable(QStringLiteral("%1 points against %2").arg(fit.size).arg(size)));
        QVERIFY(!fit.cut);
        break;
    case Drawn::SmallestAndCut:
        QCOMPARE(fit.size, runtime::smallestCaptionPoints);
        QVERIFY(fit.cut);
        break;
    }
    // Whatever the screen shows, the line is whole for screen readers and Copy.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    // The text interface, the tooltip and copy() must each give the line as printed, even in the
    // row where fitting cuts its end.
    QCOMPARE(text->text(0, text->characterCount()), line);
    QCOMPARE(box->toolTip(), line);
    box->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
}

enum class FontGiven { OnTheBox, ByAStyleSheet };

void PictureBoxTest::linesAreDrawnWholeOrMarked_data()
{
    QTest::addColumn<FontGiven>("given");
    QTest::addColumn<QString>("font"); // a font size as a style sheet writes it
    QTest::addColumn<QString>("line");

    // Two ways to set the font, two units and two lines give eight rows. The units matter because
    // a QFont sized in pixels has no point size: pointSizeF() returns -1 for it.
    for (const auto& [given, name] : { std::pair { FontGiven::OnTheBox, "on the box" },
             std::pair { FontGiven::ByAStyleSheet, "by a style sheet" } }) {
        for (const char* font : { "22px", "22pt" }) {
            QTest::addRow("a line that fits smaller, at %s %s", font, name)
                << given << font << "$177.15609999999998";
            QTest::addRow("a line too wide at any size, at %s %s", font, name)
                << given << font << "$" + QString(60, QLatin1Char('1'));
        }
    }
}

// What the box draws, read from its pixels: a line drawn at a size too large
// for the box runs into its last column, where nothing is drawn of a line that
// fits, nor of a line cut with its end replaced by "…".
void PictureBoxTest::linesAreDrawnWholeOrMarked()
{
    QFETCH(FontGiven, given);
    QFETCH(QString, font);
    QFETCH(QString, line);
    // The style sheet belongs to the whole application and would restyle the boxes of later tests.
    // The guard clears it also when a failed check returns early, and as it is declared before the
    // box, the box is destroyed first.
    const auto unstyled = qScopeGuard([] { qApp->setStyleSheet({}); });
    runtime::qt::PictureBoxWidget box;
    // The style sheet below selects by this name; without it the rule would match nothing and the
    // font would stay as it was.
    box.setObjectName(QStringLiteral("Picture1"));
    // Takes the place from the form's description, converted from twips, so this lone box has the
    // size it has on the form.
    box.setGeometry(runtime::qt::twipsRect(runtime::controlNamed(form1::form, "Picture1").place));
    if (given == FontGiven::ByAStyleSheet) {
        qApp->setStyleSheet(QStringLiteral("#Picture1 { font-size: %1; }").arg(font));
    } else {
        QFont sized = box.font();
        // chopped(2) drops the unit, "22px" becoming 22. Pixel sizes are whole numbers in QFont,
        // while point sizes may have fractions.
        if (font.endsWith(QLatin1String("px")))
            sized.setPixelSize(font.chopped(2).toInt());
        else
            sized.setPointSizeF(font.chopped(2).toDouble());
        box.setFont(sized);
    }
    box.show();
    // The pixels are read further down, so the box must be on the screen first. Showing it also
    // makes the style sheet's font take effect before the size is compared.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.printLine(line.toStdString());
    // The font is as large as asked: the line does not fit at it.
    QCOMPARE(box.font().pointSizeF() > 0 ? box.font().pointSizeF() : box.font().pixelSize(),
        font.chopped(2).toDouble());
    const QRect area = box.contentsRect();
    // If the line fitted at full size, the pixel checks would pass without any shrinking or
    // cutting having been tested.
    QVERIFY(box.fontMetrics().horizontalAdvance(line) > area.width());

    const int right = inkRight(&box, area);
    // An empty box would also leave the last column free, so some ink must be found before its
    // right end means anything.
    QVERIFY2(right >= area.left(), "the box draws nothing");
    // QRect::right() is the last column inside the area: with left 2 and width 100 it is 101, so
    // the ink may reach 100 at most.
    QVERIFY2(right < area.right(),
        qPrintable(QStringLiteral("\"%1\" is drawn into the box's last column").arg(line)));
}

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
