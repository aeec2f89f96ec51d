// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1_layout.h"
#include "calc/warnings.h"
#include "runtime/qt/message_box.h"
#include "tests/support/drawn_text.h"
#include "tests/support/form1_fixture.h"
#include "tests/support/form_places.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <clocale>

using Fixture = Form1Fixture;

namespace {

// The size goes along with the pointer because a string_view need not end in a null character;
// without it fromUtf8 would read on to the next null byte.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Where a control of the main window stands, from its description.
static QRect placeOf(std::string_view name)
{
    // The place is in pixels, and the braces below pass it as left, top, width, height, the order
    // QRect's constructor takes. A right or bottom edge there would give a wrong size.
    const runtime::PixelRect place = form_places::place(form1::form, name);
    return { place.left, place.top, place.width, place.height };
}

// The names of the controls that take the focus, in the described tab order.
static QStringList tabOrder()
{
    QStringList names;
    for (const runtime::ControlDef* control : runtime::tabOrder(form1::form))
        names << qs(control->name);
    return names;
}

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. The class has no fields: each test body builds its own window, so tests do not depend
// on what an earlier one typed. Fonts and locales belong to the whole process, and the tests that
// change them restore them with scope guards.
class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so accessibility is installed before any
    // window here exists. screenReadersReadNamesAndResult later asks for the accessible names.
    void initTestCase() { runtime::qt::installAccessibility(); }
    void controlsStandAsTabled_data();
    void controlsStandAsTabled();
    void windowAsTabled();
    void startsEmptyWithFocusInYears();
    void tabVisitsFieldsOutputAndButton();
    void enterInAFieldPressesNothing();
    void resizingMovesNothing();
    void pressPrintsTheLine();
    void captionsAndLineAreDrawnWhole_data();
    void captionsAndLineAreDrawnWhole();
    void lineIsDrawnUntilTheNextPress();
    void screenReadersReadNamesAndResult();
    void untrappedErrorIsReportedAndTheProgramGoesOn();
    void exitClosesEveryWindow();
    void programEnds_data();
    void programEnds();
    void inputWarningsAreRealMessageBoxes();
    void qtFormsCheckWhatTheyAreAskedFor_data();
    void qtFormsCheckWhatTheyAreAskedFor();
    void calculatesAlikeInACommaDecimalLocale_data();
    void calculatesAlikeInACommaDecimalLocale();
};

void Form1Test::controlsStandAsTabled_data()
{
    // Column names and types must match the QFETCH lines of controlsStandAsTabled exactly, as they
    // are matched only at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");

    // Every control the description has, so that one the window lacks fails.
    for (const runtime::ControlDef& control : form1::form.controls)
        QTest::newRow(qs(control.name).toUtf8().constData())
            << qs(control.name) << qs(control.caption) << placeOf(control.name);
}

void Form1Test::controlsStandAsTabled()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    Fixture fixture;
    // The lookup goes by object name and gives null when there is none. QVERIFY2 leaves the test
    // on failure, so the lines below never use a null control.
    auto* control = fixture.form.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable("the window has no control " + name));
    QCOMPARE(control->geometry(), place);
    // A widget's geometry is relative to its parent, so the place compared above means a place in
    // the client area only if the central widget is the direct parent.
    QCOMPARE(control->parentWidget(), fixture.form.centralWidget());
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    // A QLineEdit cuts its text at 32767 characters unless told otherwise, so the form has to
    // raise the limit itself. Without that, long input would be shortened silently.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
}

void Form1Test::windowAsTabled()
{
    Fixture fixture;
    QCOMPARE(fixture.form.windowTitle(), QString::fromUtf8(form1::form.caption));
    // The client size is compared with the central widget and not with the window, whose height
    // also includes the menu bar.
    const form_places::Size client = form_places::clientSize(form1::form);
    QCOMPARE(fixture.form.centralWidget()->size(), QSize(client.width, client.height));
    const Qt::WindowFlags flags = fixture.form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes would fix the window's size. It has no maximize button but
    // must still be resizable, which resizingMovesNothing relies on.
    QVERIFY(fixture.form.minimumSize() != fixture.form.maximumSize());

    // The described commands, each at the top level with no menu below it.
    const QList<QAction*> commands = fixture.form.menuBar()->actions();
    // The counts are compared first because the loop uses one index for both lists. A mismatch
    // ends the test here, before an index can run past the described menu.
    QCOMPARE(commands.size(), qsizetype(form1::form.menu.size()));
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const runtime::MenuCommandDef& item = form1::form.menu[std::size_t(i)];
        QCOMPARE(commands[i]->objectName(), QString::fromUtf8(item.name));
        QCOMPARE(commands[i]->text(), QString::fromUtf8(item.caption));
        QVERIFY(!commands[i]->menu());
    }
}

void Form1Test::startsEmptyWithFocusInYears()
{
    Fixture fixture;
    for (const char* name : { "Y", "R", "A" })
        QCOMPARE(fixture.field(name)->text(), QString());
    QCOMPARE(fixture.picture()->shownText(), QString());
    // The window's focusWidget() is the child that has the focus or will get it on activation, so
    // the check holds even if the desktop has not made the window active.
    QCOMPARE(fixture.form.focusWidget(), fixture.field("Y"));
    QVERIFY(fixture.boxes.boxes.empty());
}

void Form1Test::tabVisitsFieldsOutputAndButton()
{
    // From the first control Tab goes once round the tab order and back to
    // it; Shift+Tab goes round the other way.
    const QStringList order = tabOrder();
    // With a tab order of a, b, c, forward becomes b, c, a and backward becomes c, b, a. Both end
    // on the first control, so the second round starts where the first one did.
    QStringList forward = order.mid(1);
    forward << order.front();
    QStringList backward;
    for (qsizetype i = order.size() - 1; i >= 0; --i)
        backward << order[i];
    Fixture fixture;
    QCOMPARE(fixture.form.focusWidget()->objectName(), order.front());
    for (const auto& [modifiers, expected] :
        { std::pair { Qt::NoModifier, forward }, std::pair { Qt::ShiftModifier, backward } }) {
        QStringList visited;
        for (qsizetype step = 0; step < order.size(); ++step) {
            // Each key goes to the control that has the focus at that moment, so a wrong step
            // shows up in the visited names and carries on into the steps after it.
            QTest::keyClick(fixture.form.focusWidget(), Qt::Key_Tab, modifiers);
            visited << fixture.form.focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }
}

void Form1Test::enterInAFieldPressesNothing()
{
    Fixture fixture;
    fixture.fill("1", "0.1", "100");
    // The fields hold valid input, for which a press would print $110. An empty output box at the
    // end therefore shows that no calculation ran, besides the spy counting no clicks.
    QSignalSpy pressed(fixture.control<QPushButton>("Command1"), &QPushButton::clicked);
    for (const char* name : { "Y", "R", "A" }) {
        // Key_Return is the main key and Key_Enter the one on the number pad. Qt tells them apart,
        // so both are tried.
        QTest::keyClick(fixture.field(name), Qt::Key_Return);
        QTest::keyClick(fixture.field(name), Qt::Key_Enter);
    }
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(fixture.picture()->shownText(), QString());
}

void Form1Test::resizingMovesNothing()
{
    Fixture fixture;
    QList<QRect> before;
    // The list is kept and used again after the resize, so the same index means the same control
    // in both rounds.
    const auto controls = fixture.form.centralWidget()->findChildren<QWidget*>();
    for (QWidget* control : controls)
        before << control->geometry();
    fixture.form.resize(800, 500);
    // The window system may apply a new size later, so this waits for it. Comparing the places at
    // once could pass merely because nothing had happened yet.
    QTRY_COMPARE(fixture.form.size(), QSize(800, 500));
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

void Form1Test::pressPrintsTheLine()
{
    Fixture fixture;
    // The text is typed key by key and the button clicked with the mouse, so input goes through
    // the same event handling as a user's.
    QTest::keyClicks(fixture.field("Y"), "6");
    QTest::keyClicks(fixture.field("R"), "0.1");
    QTest::keyClicks(fixture.field("A"), "100");
    QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);
    // 100 growing by 0.1 for 6 years is exactly 177.1561. The expected digits are those of double
    // arithmetic, so a change in the order of the calculation or in how numbers are printed can
    // fail here.
    QCOMPARE(fixture.picture()->shownText(), QStringLiteral("$177.15609999999998"));
    QVERIFY(fixture.boxes.boxes.empty());

    // A field that is no number is shown as "0" after the press.
    fixture.field("A")->clear();
    QTest::keyClicks(fixture.field("A"), "lots");
    QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);
    QCOMPARE(fixture.field("A")->text(), QStringLiteral("0"));
    // After the warning the calculation still goes on with the amount taken as 0, and so prints $0
    // instead of leaving the line of the first press.
    QCOMPARE(fixture.picture()->shownText(), QStringLiteral("$0"));
    QCOMPARE(fixture.boxes.boxes.size(), std::size_t(1));
    // Once the warning has closed, the focus is back on the button pressed.
    QCOMPARE(fixture.form.focusWidget(), fixture.control("Command1"));
}

// The large font can come before the controls exist or when they are already laid out, and by
// style sheet or as the application font. Each way reaches the widgets differently, so fitting
// captions only at construction would not be enough.
enum class FontChange { StyleSheetBeforeBuilt, StyleSheetAfterShown, ApplicationFontAfterShown };

void Form1Test::captionsAndLineAreDrawnWhole_data()
{
    QTest::addColumn<FontChange>("change");
    QTest::addColumn<QString>("font"); // a font size as a style sheet writes it

    // Pixel and point sizes are both tried because points depend on the screen: at 96 DPI, 22pt is
    // 22 * 96 / 72, about 29 pixels, clearly larger than 22px. The two sizes and three kinds of
    // change give six rows.
    for (const char* font : { "22px", "22pt" }) {
        QTest::addRow("a style sheet's %s before the form is built", font)
            << FontChange::StyleSheetBeforeBuilt << font;
        QTest::addRow("a style sheet's %s once the form is shown", font)
            << FontChange::StyleSheetAfterShown << font;
        QTest::addRow("an application font of %s once the form is shown", font)
            << FontChange::ApplicationFontAfterShown << font;
    }
}

// However large the font the form is drawn in, and whenever it comes, each
// caption fits its control in the font it is drawn in, nothing of a label is
// drawn in its last column, and the printed line is drawn whole or marked.
void Form1Test::captionsAndLineAreDrawnWhole()
{
    QFETCH(FontChange, change);
    QFETCH(QString, font);
    const QFont before = QApplication::font();
    // The style sheet and font belong to the application, so they must be put back even when a
    // check leaves the test early. The guard is declared before the fixture and so runs after the
    // fixture is destroyed.
    const auto restored = qScopeGuard([&] {
        qApp->setStyleSheet({});
        QApplication::setFont(before);
    });
    const auto apply = [&] {
        if (change != FontChange::ApplicationFontAfterShown) {
            qApp->setStyleSheet(QStringLiteral("* { font-size: %1; }").arg(font));
            return;
        }
        // Starting from the saved font keeps its family and changes only the size. chopped(2)
        // drops the unit, so "22px" gives 22 for setPixelSize and "22pt" gives 22 for
        // setPointSizeF.
        QFont large = before;
        if (font.endsWith(QLatin1String("px")))
            large.setPixelSize(font.chopped(2).toInt());
        else
            large.setPointSizeF(font.chopped(2).toDouble());
        QApplication::setFont(large);
    };
    if (change == FontChange::StyleSheetBeforeBuilt)
        apply();
    Fixture fixture;
    if (change != FontChange::StyleSheetBeforeBuilt)
        apply();
    QTest::keyClicks(fixture.field("Y"), "6");
    QTest::keyClicks(fixture.field("R"), "0.1");
    QTest::keyClicks(fixture.field("A"), "100");
    QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);
    // Events posted by the font change or the press are delivered now, so that the measuring below
    // sees the controls in their final state.
    QCoreApplication::sendPostedEvents();

    for (const runtime::ControlDef& def : form1::form.controls) {
        if (def.caption.empty())
            continue;
        QWidget* control = fixture.control(std::string(def.name).c_str());
        // The metrics come from the font the control has now, not from the one asked for. If the
        // form gives a control a smaller font so that its caption fits, that smaller font is
        // measured.
        const QFontMetrics drawn(control->font());
        const QString text = qs(runtime::captionText(def.caption));
        const runtime::TextSize size { drawn.horizontalAdvance(text), drawn.height() };
        QVERIFY2(runtime::captionFits(def.kind, size, { control->width(), control->height() }),
            qPrintable(QStringLiteral("\"%1\" is %2 pixels wide in %3, its control %4")
                           .arg(text)
                           .arg(size.width)
                           .arg(control->font().toString())
                           .arg(control->width())));
        // QRect::right() is the last column itself, left + width - 1. In a label 50 pixels wide it
        // is 49, so ink may reach column 48 at most; ink in column 49 could mean that a letter was
        // cut off.
        if (def.kind == runtime::ControlKind::Label)
            QVERIFY2(inkRight(control, control->rect()) < control->rect().right(),
                qPrintable(QStringLiteral("\"%1\" is drawn into its last column").arg(text)));
    }
    runtime::qt::PictureBoxWidget* box = fixture.picture();
    // shownText() must give the complete line even when the box has room to draw only part of it.
    QCOMPARE(box->shownText(), QStringLiteral("$177.15609999999998"));
    const QRect area = box->contentsRect();
    const int right = inkRight(box, area);
    // Some ink is required first, as an empty box would otherwise pass the check for the last
    // column.
    QVERIFY(right >= area.left());
    QVERIFY2(right < area.right(), "the line is drawn into the box's last column");
}

void Form1Test::lineIsDrawnUntilTheNextPress()
{
    Fixture fixture;
    // A pixel near the bottom, halfway across, is taken as the background, and any other colour in
    // the left half counts as ink. The two pixels at the edges are left out so that a frame is not
    // taken for text. In a 200 by 100 image the sample is at (100, 97) and the search covers x
    // from 2 to 99 and y from 2 to 97.
    const auto inked = [&] {
        const QImage image = fixture.picture()->grab().toImage();
        const QRgb background = image.pixel(image.width() / 2, image.height() - 3);
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() / 2; ++x)
                if (image.pixel(x, y) != background)
                    return true;
        return false;
    };
    QVERIFY(!inked());
    fixture.fill("1", "0.1", "100");
    QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);
    // Each grab paints the box anew, as an exposure does.
    QVERIFY(inked());
    fixture.form.resize(600, 300);
    QVERIFY(inked());
    // With "01" as the years the press prints nothing, so a blank box shows that a press removes
    // the old line even when no new one follows.
    fixture.field("Y")->setText("01");
    QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);
    QVERIFY(!inked());
}

void Form1Test::screenReadersReadNamesAndResult()
{
    Fixture fixture;
    const auto name = [&](const char* control) {
        return QAccessible::queryAccessibleInterface(fixture.control(control))
            ->text(QAccessible::Name);
    };
    // Each control that takes the focus by the caption of the label that
    // names it, a button by its own.
    for (const runtime::ControlDef* control : runtime::tabOrder(form1::form)) {
        // captionOf gives null when no label names the control, and then its own caption counts.
        // Picture1, for one, is read by its label's caption, "Results".
        const runtime::ControlDef* label = runtime::captionOf(form1::form, control->name);
        const std::string_view caption = label ? label->caption : control->caption;
        QCOMPARE(name(std::string(control->name).c_str()),
            QString::fromStdString(runtime::captionText(caption)));
    }

    fixture.fill("3", "0.05", "1000");
    QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(fixture.picture());
    QAccessibleTextInterface* text = result->textInterface();
    QVERIFY(text);
    // 1000 growing by 0.05 for 3 years is 1000 * 1.157625 = 1157.625. The text is read from 0 to
    // characterCount(), so anything extra in it fails too.
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("$1157.625"));
    QCOMPARE(fixture.picture()->toolTip(), QStringLiteral("$1157.625"));
}

void Form1Test::untrappedErrorIsReportedAndTheProgramGoesOn()
{
    // Real message boxes this time, closed as a user would.
    runtime::qt::ToolkitMessageBoxes boxes(QStringLiteral("Quomira100"));
    MemoryRegistry registry;
    RecordingShell shell;
    // The window is declared after the three objects it is given, so it is destroyed before them.
    QtForm1 window(boxes, registry, shell);
    QMainWindow& form = window.form;
    auto* Y = form.findChild<QLineEdit*>("Y");
    auto* R = form.findChild<QLineEdit*>("R");
    auto* A = form.findChild<QLineEdit*>("A");
    // The amount grows to 1e300 * 3^7 = 2.187e303, which still fits a double, whose limit is about
    // 1.8e308. The line is therefore expected in the output box although an overflow is reported.
    Y->setText("7");
    R->setText("2");
    A->setText("1e300");

    QStringList seen;
    QTimer closer;
    // A modal message box runs its own event loop inside the mouse click, which does not return
    // until the box closes. The timer must be running beforehand: it fires in that inner loop,
    // notes what the box shows and then clicks OK. Without it the test would hang.
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << box->windowTitle() + " | " + box->text() + " | "
                    + QString::number(box->buttons().size())
                    + (box->icon() == QMessageBox::NoIcon ? " | no icon" : " | icon");
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(0);
    QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    closer.stop();

    QCOMPARE(seen, QStringList { "Quomira100 | Run-time error '6':\n\nOverflow | 1 | no icon" });
    QCOMPARE(form.findChild<runtime::qt::PictureBoxWidget*>("Picture1")->shownText(),
        QStringLiteral("$2.1870000000000003e+303"));
    // The error must leave the fields as typed, unlike a failed input check, which puts "0" in the
    // field.
    QCOMPARE(
        (QStringList { Y->text(), R->text(), A->text() }), (QStringList { "7", "2", "1e300" }));
    QVERIFY(form.isVisible());
}

void Form1Test::exitClosesEveryWindow()
{
    Fixture fixture;
    fixture.command("About")->trigger();
    // This makes sure the About window is there, since with the main window alone the loop below
    // would prove little.
    QVERIFY(QApplication::topLevelWidgets().size() >= 2);
    fixture.command("Exit")->trigger();
    // Closed windows may still exist as objects, so the test asks whether they are visible and not
    // whether they are gone.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void Form1Test::programEnds_data()
{
    QTest::addColumn<bool>("byExit");

    QTest::newRow("Exit with the About dialog open") << true;
    QTest::newRow("main window closed, About dialog open") << false;
}

void Form1Test::programEnds()
{
    QFETCH(bool, byExit);
    Fixture fixture;
    fixture.command("About")->trigger();
    // A zero timer fires only once exec() is running, so the window is closed from within the
    // event loop, as in the real program. Closing it earlier would come before there is a loop to
    // end.
    QTimer::singleShot(0, &fixture.form, [&] {
        if (byExit)
            fixture.command("Exit")->trigger();
        else
            fixture.form.close();
    });
    // A program that does not end is stopped with another status.
    QTimer::singleShot(5000, &fixture.form, [] { QCoreApplication::exit(1); });
    // Both rows need exec() to return by itself with 0, even though the About window was open. The
    // five-second timer is bound to the form, so if the program ends sooner it dies with the
    // fixture and cannot disturb a later test.
    QCOMPARE(QApplication::exec(), 0);
}

namespace {

// Presses Calculate on a main window with real message boxes and closes each
// box with its OK button as it opens; returns what each box showed.
QStringList pressWithRealBoxes(const char* years, const char* rate, const char* amount)
{
    runtime::qt::ToolkitMessageBoxes boxes(QStringLiteral("Quomira100"));
    MemoryRegistry registry;
    RecordingShell shell;
    QtForm1 window(boxes, registry, shell);
    QMainWindow& form = window.form;
    form.findChild<QLineEdit*>("Y")->setText(QString::fromUtf8(years));
    form.findChild<QLineEdit*>("R")->setText(QString::fromUtf8(rate));
    form.findChild<QLineEdit*>("A")->setText(QString::fromUtf8(amount));

    QStringList seen;
    QTimer closer;
    // The timer fires over and over while a box's inner event loop runs, and does nothing when no
    // message box is active. Several boxes in one press are thus handled in turn, each adding one
    // entry to the list.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        // The order is title, text, button captions, standard buttons, icon, modality.
        // inputWarningsAreRealMessageBoxes builds its expected strings in the same order, so the
        // two must change together.
        seen << QStringList { box->windowTitle(), box->text(), buttons.join(','),
            box->standardButtons() == QMessageBox::Ok ? "Ok" : "other buttons",
            box->icon() == QMessageBox::NoIcon ? "no icon" : "icon",
            box->windowModality() == Qt::ApplicationModal ? "application modal"
                                                          : "not application modal" }
                    .join(" | ");
        // Clicking OK closes the box and lets the interrupted press go on, perhaps to its next
        // warning. The entry has to be complete by then.
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(0);
    QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    closer.stop();
    return seen;
}

} // namespace

void Form1Test::inputWarningsAreRealMessageBoxes()
{
    // Each warning carries its own title, never the application's.
    const QStringList seen = pressWithRealBoxes("", "", "");
    // Three empty fields give three warnings in one press: amount, then year, then rate. Comparing
    // whole lists checks their order and number as well as their text.
    QStringList expected;
    for (const calc::Warning& warning :
        { calc::amountWarning, calc::yearWarning, calc::rateWarning })
        expected << qs(warning.title) + " | " + qs(warning.prompt)
                + " | OK | Ok | no icon | application modal";
    QCOMPARE(seen, expected);
}

void Form1Test::qtFormsCheckWhatTheyAreAskedFor_data()
{
    // The asked column is a keyword that the test turns into a call, and error is the complete
    // message expected, so a change of wording in the forms code has to be made here too.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("error");

    QTest::newRow("Form1 built without the About handler")
        << "build"
        << "the form Form1 has no handler for its command \"About\"";
    QTest::newRow("the output box as a text box")
        << "textBox"
        << "the form Form1 has no text box control named \"Picture1\"";
    QTest::newRow("a field as a picture box")
        << "pictureBox"
        << "the form Form1 has no picture box control named \"Y\"";
    QTest::newRow("the caption of a field") << "caption"
                                            << "the form Form1 has no label control named \"Y\"";
}

void Form1Test::qtFormsCheckWhatTheyAreAskedFor()
{
    QFETCH(QString, asked);
    QFETCH(QString, error);
    Fixture fixture;
    // This local name does not hide the namespace form1: before :: the compiler looks only for
    // namespaces and types, so form1::form below still means the description.
    runtime::Form& form1 = fixture.window.form1.form();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    // If nothing is thrown, this text stays and the comparison fails with a readable message.
    QString thrown = QStringLiteral("no FormError");
    try {
        // Command1 and Exit get handlers that do nothing, so the missing one for About is the only
        // fault the build can report.
        if (asked == "build")
            fixture.window.forms.create(
                form1::form, { .commands = { { "Command1", [] {} }, { "Exit", [] {} } } });
        else if (asked == "textBox")
            form1.textBox("Picture1");
        else if (asked == "pictureBox")
            form1.pictureBox("Y");
        else
            form1.caption("Y");
    } catch (const runtime::FormError& fault) {
        thrown = QString::fromUtf8(fault.what());
    }
    QCOMPARE(thrown, error);
    // A form that fails to build leaves no window behind.
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

void Form1Test::calculatesAlikeInACommaDecimalLocale_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("fieldsAfter");

    // The expected titles come from the warnings themselves, so the rows test which warning
    // appears and not how it is worded.
    const QString amount = qs(calc::amountWarning.title);
    const QString year = qs(calc::yearWarning.title);
    const QString rate = qs(calc::rateWarning.title);
    QTest::newRow("0.1 is a number")
        << "1"
        << "0.1"
        << "100"
        << "$110" << QStringList() << QStringList { "1", "0.1", "100" };
    QTest::newRow("year 6 prints its fraction with a point")
        << "6"
        << "0.1"
        << "100"
        << "$177.15609999999998" << QStringList() << QStringList { "6", "0.1", "100" };
    QTest::newRow("chained year") << "3"
                                  << "0.05"
                                  << "1000"
                                  << "$1157.625" << QStringList()
                                  << QStringList { "3", "0.05", "1000" };
    // The rate counts as 0, so 100 stays 100 and the line is still printed, with one warning and
    // "0" put in the field.
    QTest::newRow("0,1 is no number")
        << "1"
        << "0,1"
        << "100"
        << "$100" << QStringList { rate } << QStringList { "1", "0", "100" };
    QTest::newRow("comma-decimal amount is no number")
        << "1"
        << "0.1"
        << "2,5"
        << "$0" << QStringList { amount } << QStringList { "1", "0.1", "0" };
    // A bad year differs from a bad rate or amount: nothing is printed at all, though the field is
    // likewise set to "0".
    QTest::newRow("comma-decimal year is no number")
        << "1,0"
        << "0.1"
        << "100"
        << "" << QStringList { year } << QStringList { "0", "0.1", "100" };
    // Here the comma groups thousands, so the amount is 1000 and grows to 1100 without a warning.
    // The field keeps "1,000" as typed, while "2,5" above is refused.
    QTest::newRow("grouped amount")
        << "1"
        << "0.1"
        << "1,000"
        << "$1100" << QStringList() << QStringList { "1", "0.1", "1,000" };
}

void Form1Test::calculatesAlikeInACommaDecimalLocale()
{
    QFETCH(QString, years);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QString, line);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, fieldsAfter);

    // As Qt does at start from the environment, the C library's locale is
    // set; where the system lacks it, from the copy the test build made
    // (QUOMIRA_TEST_LOCALES, set by form1_comma_decimal_test).
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null and changes nothing if the system lacks the locale. The old name was
    // copied into a std::string first, because a later call may overwrite the buffer it came from.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german) {
        const QByteArray made = qgetenv("QUOMIRA_TEST_LOCALES");
        if (made.isEmpty())
            QSKIP("no de_DE.UTF-8 locale here: form1_comma_decimal_test makes one and runs this");
        // The C library looks in LOCPATH when it loads a locale, so the variable is needed only
        // around this one call and is removed straight after.
        qputenv("LOCPATH", made);
        german = std::setlocale(LC_ALL, "de_DE.UTF-8");
        qunsetenv("LOCPATH");
    }
    QVERIFY2(german, "no de_DE.UTF-8 locale: the comma_decimal_locale test makes it");
    const QLocale savedLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Both the C library's locale and Qt's default are put back however the test ends; otherwise
    // the following rows and tests would run with a decimal comma.
    const auto restore = qScopeGuard([&] {
        std::setlocale(LC_ALL, saved.c_str());
        QLocale::setDefault(savedLocale);
    });
    // This proves that the comma is really in force. With a decimal point the rows could pass
    // without testing anything.
    QCOMPARE(std::localeconv()->decimal_point, ",");

    Fixture fixture;
    fixture.fill(qPrintable(years), qPrintable(rate), qPrintable(amount));
    QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);
    QCOMPARE(fixture.picture()->shownText(), line);
    QStringList shown;
    // A box without a title is listed as an empty string, so it still counts and makes the
    // comparison fail.
    for (const auto& box : fixture.boxes.boxes)
        shown << QString::fromStdString(box.title.value_or(""));
    QCOMPARE(shown, warnings);
    QCOMPARE((QStringList { fixture.field("Y")->text(), fixture.field("R")->text(),
                 fixture.field("A")->text() }),
        fieldsAfter);
}

// The macro supplies main(), which creates the application object and runs the slots. As the
// Q_OBJECT class is declared in a .cpp file, the .moc file below must be included for its
// meta-object code to be built.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
