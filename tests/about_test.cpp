// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/frm_about.h"
#include "about/frm_about_layout.h"
#include "about/sysinfo.h"
#include "calc/warnings.h"
#include "runtime/qt/line.h"
#include "tests/support/drawn_line.h"
#include "tests/support/form1_fixture.h"
#include "tests/support/form_places.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <map>

namespace {

// Where a control of the dialog stands, from its description.
QRect placeOf(const char* name)
{
    const runtime::PixelRect place = form_places::place(frm_about::form, name);
    return { place.left, place.top, place.width, place.height };
}

struct Fixture : Form1Fixture
{
    void chooseAbout() { command("About")->trigger(); }

    // The About dialogs shown: windows of the form frmAbout.
    QList<QDialog*> dialogs() const
    {
        // Visibility has to be checked because a closed dialog is hidden, not deleted, and stays
        // among the top-level widgets.
        QList<QDialog*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window);
                dialog && dialog->objectName() == QLatin1String("frmAbout") && dialog->isVisible())
                found << dialog;
        return found;
    }

    // Null when no dialog is open and also when several are, so a second dialog opened by mistake
    // fails the tests that use this.
    QDialog* dialog() const
    {
        const auto open = dialogs();
        return open.size() == 1 ? open.front() : nullptr;
    }

    // Looks the dialog up anew on each call. The result is null without exactly one open dialog,
    // or when the named child is not a T.
    template <typename T = QWidget> T* inDialog(const char* name) const
    {
        return dialog() ? dialog()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
};

} // namespace

// Each test makes its own Fixture, so no dialog state, registry entry or recorded box passes from
// one test or data row to the next. A slot ending in _data supplies the rows for the slot of the
// same name without it.
class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsStandAsTabled_data();
    void controlsStandAsTabled();
    void dialogAsTabled();
    void showsTitleAndVersionOnEveryLoad();
    void aboutWhileOpenShowsTheSameDialog();
    void tabGoesRoundTheButtons();
    void keysCloseAndPress_data();
    void keysCloseAndPress();
    void mainWindowStaysUsable();
    void systemInfoStartsTheTool();
    void escapeUnloadsLikeOk_data();
    void escapeUnloadsLikeOk();
    void shownModalOnlyItTakesInput();
};

void AboutTest::controlsStandAsTabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");

    // Every control the description has, with its caption; the load writes
    // the title and the version from the application object.
    const std::map<std::string_view, QString> loaded {
        { "lblVersion", QStringLiteral("Version 1.0.0") },
        { "lblTitle", QStringLiteral("Quomira100") },
    };
    for (const runtime::ControlDef& control : frm_about::form.controls) {
        // The names and captions are string views, which need not end in a null, so their length
        // is passed along.
        const QString name = QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
        // A control listed in loaded is expected to show the text written at load; the others keep
        // the caption of the description.
        const auto load = loaded.find(control.name);
        QTest::newRow(qPrintable(name))
            << name
            << (load != loaded.end() ? load->second
                                     : QString::fromUtf8(
                                         control.caption.data(), qsizetype(control.caption.size())))
            << placeOf(qPrintable(name));
    }
}

void AboutTest::controlsStandAsTabled()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    Fixture fixture;
    fixture.chooseAbout();
    QWidget* control = fixture.inDialog(qPrintable(name));
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // A caption is read through the widget's own class, label or button, as QWidget has no text of
    // its own.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else
        QCOMPARE(qobject_cast<QPushButton*>(control)->text(), caption);
}

void AboutTest::dialogAsTabled()
{
    Fixture fixture;
    fixture.chooseAbout();
    QDialog* dialog = fixture.dialog();
    QVERIFY(dialog);
    const runtime::PixelRect client = form_places::clientArea(frm_about::form);
    QCOMPARE(dialog->size(), QSize(client.width, client.height));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->geometry().topLeft(), QPoint(client.left, client.top));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // A tool window has no taskbar button of its own.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    // Modeless and without a parent: the dialog neither blocks the main window nor belongs to it.
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->parentWidget(), nullptr);

    QCOMPARE(fixture.inDialog<QLabel>("Image1")->pixmap().size(), QSize(182, 62));
    QCOMPARE(fixture.inDialog<QPushButton>("cmdOK")->isDefault(), true);
    QCOMPARE(dialog->focusWidget(), fixture.inDialog("cmdOK"));

    // The separator: white, and grey over it, across the row at 1080 twips.
    QList<runtime::qt::LineWidget*> line = dialog->findChildren<runtime::qt::LineWidget*>("Line1");
    // Both widgets carry the name Line1 and differ in their index property. Sorting by it puts the
    // white line at 0 and the grey one at 1, whatever order findChildren gives.
    QCOMPARE(line.size(), 2);
    std::ranges::sort(
        line, {}, [](QObject* element) { return element->property("index").toInt(); });
    // From (8, 72) to (346, 72), 2 pixels wide; from (8, 72) to (347, 72), 1 wide.
    const DrawnLine white = drawnLine(line[0]);
    QCOMPARE(white.colour, QColor(Qt::white));
    // A QRect made from two points includes both corners: x from 8 to 346 is 339 pixels, and y
    // from 72 to 73 is 2. The height of 72 is 1080 twips at 15 twips a pixel.
    QCOMPARE(white.filled, QRect(QPoint(8, 72), QPoint(346, 73)));
    const DrawnLine grey = drawnLine(line[1]);
    QCOMPARE(grey.colour, QColor(128, 128, 128));
    // The grey line is 340 pixels long, one more than the white, and covers just the upper of its
    // two rows.
    QCOMPARE(grey.filled, QRect(QPoint(8, 72), QPoint(347, 72)));
}

void AboutTest::showsTitleAndVersionOnEveryLoad()
{
    Fixture fixture;
    // The second round shows that closing with OK and opening again writes the same texts, not
    // only the first load.
    for (int opening = 0; opening < 2; ++opening) {
        fixture.chooseAbout();
        QVERIFY(fixture.dialog());
        QCOMPARE(fixture.dialog()->windowTitle(), QStringLiteral("About Quomira100"));
        QCOMPARE(fixture.inDialog<QLabel>("lblTitle")->text(), QStringLiteral("Quomira100"));
        QCOMPARE(fixture.inDialog<QLabel>("lblVersion")->text(), QStringLiteral("Version 1.0.0"));
        QTest::mouseClick(fixture.inDialog("cmdOK"), Qt::LeftButton);
        QVERIFY(fixture.dialogs().isEmpty());
    }
}

void AboutTest::aboutWhileOpenShowsTheSameDialog()
{
    Fixture fixture;
    fixture.chooseAbout();
    QDialog* first = fixture.dialog();
    QVERIFY(first);
    // A load would set the title again; showing the open dialog does not.
    fixture.inDialog<QLabel>("lblTitle")->setText("not reloaded");
    fixture.chooseAbout();
    // Comparing the whole list checks two things at once: the dialog is the one opened first, and
    // there is no other beside it.
    QCOMPARE(fixture.dialogs(), QList<QDialog*> { first });
    QCOMPARE(fixture.inDialog<QLabel>("lblTitle")->text(), QStringLiteral("not reloaded"));

    // Closed from its frame, it is unloaded and loads afresh next time.
    first->close();
    fixture.chooseAbout();
    // The pointer is still the first one: closing unloads the form but keeps its QDialog, which
    // the next load uses again.
    QCOMPARE(fixture.dialogs(), QList<QDialog*> { first });
    QCOMPARE(fixture.inDialog<QLabel>("lblTitle")->text(), QStringLiteral("Quomira100"));
}

void AboutTest::tabGoesRoundTheButtons()
{
    // From the first button Tab goes once round the tab order and back to
    // it; Shift+Tab goes round the other way.
    QStringList order;
    for (const runtime::ControlDef* control : runtime::tabOrder(frm_about::form))
        order << QString::fromUtf8(control->name.data(), qsizetype(control->name.size()));
    // For an order of A, B, C, Tab from A visits B, C, A and Shift+Tab visits C, B, A. Both lists
    // end on the starting button, so the second round starts where the first did.
    QStringList forward = order.mid(1);
    forward << order.front();
    QStringList backward;
    for (qsizetype i = order.size() - 1; i >= 0; --i)
        backward << order[i];
    Fixture fixture;
    fixture.chooseAbout();
    QDialog* dialog = fixture.dialog();
    QVERIFY(dialog);
    // Key handling and focus depend on the window being active, which the window system may grant
    // only some time after the dialog is shown.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(dialog->focusWidget()->objectName(), order.front());
    for (const auto& [modifiers, expected] :
        { std::pair { Qt::NoModifier, forward }, std::pair { Qt::ShiftModifier, backward } }) {
        QStringList visited;
        for (qsizetype step = 0; step < order.size(); ++step) {
            // The key goes to whichever widget has the focus now, as the step before has moved it.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab, modifiers);
            visited << dialog->focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }
}

void AboutTest::keysCloseAndPress_data()
{
    QTest::addColumn<QString>("focus");
    // The key and modifiers travel as plain integers and are cast back to their Qt types just
    // before the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("boxes");

    // Enter presses the focused button, OK while neither has the focus;
    // Escape closes from anywhere.
    QTest::newRow("Escape") << "cmdOK" << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << 0;
    QTest::newRow("Escape on System Info")
        << "cmdSysInfo" << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << 0;
    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << int(Qt::NoModifier) << true
                                 << 0;
    QTest::newRow("Enter on System Info")
        << "cmdSysInfo" << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("Alt+S") << "cmdOK" << int(Qt::Key_S) << int(Qt::AltModifier) << false << 1;
}

void AboutTest::keysCloseAndPress()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(int, boxes);
    Fixture fixture;
    fixture.chooseAbout();
    QDialog* dialog = fixture.dialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Reached as a keyboard user reaches it.
    for (int tab = 0; tab < 2 && dialog->focusWidget() != fixture.inDialog(qPrintable(focus));
         ++tab)
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    // Stops here if two presses of Tab did not reach the button, since the key would then test the
    // wrong control.
    QCOMPARE(dialog->focusWidget(), fixture.inDialog(qPrintable(focus)));
    QTest::keyClick(dialog->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // An access key presses its button with a short animation.
    QTRY_COMPARE(int(fixture.boxes.boxes.size()), boxes);
    // Checked after the wait for the boxes, so that a System Info press has run to its end: it
    // leaves the dialog open, while Escape and OK hide it.
    QCOMPARE(dialog->isVisible(), !closes);
    // With nothing in the registry, System Info reports the tool unavailable,
    // and once the box has closed the focus is back on System Info.
    if (boxes) {
        QCOMPARE(fixture.boxes.boxes.front().prompt, std::string(about::sysInfoUnavailable));
        QCOMPARE(dialog->focusWidget(), fixture.inDialog("cmdSysInfo"));
    }
}

void AboutTest::mainWindowStaysUsable()
{
    Fixture fixture;
    fixture.chooseAbout();
    QVERIFY(fixture.dialog());
    // Without a modal widget the main window takes input, which the calculation below then proves:
    // 100 + 0.1 * 100 gives $110 with the dialog still open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    fixture.form.findChild<QLineEdit*>("Y")->setText("1");
    fixture.form.findChild<QLineEdit*>("R")->setText("0.1");
    fixture.form.findChild<QLineEdit*>("A")->setText("100");
    QTest::mouseClick(fixture.form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(fixture.form.findChild<runtime::qt::PictureBoxWidget*>("Picture1")->shownText(),
        QStringLiteral("$110"));
    QVERIFY(fixture.dialog());
}

void AboutTest::systemInfoStartsTheTool()
{
    Fixture fixture;
    // The path has 18 characters and the length of 19 adds the null stored after it, which a plain
    // literal would lose. The program started below is expected without that null.
    fixture.registry.set("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
        { 1, std::string("/usr/bin/info-tool\0", 19) });
    fixture.shell.programs = { "/usr/bin/info-tool" };
    fixture.chooseAbout();
    QTest::mouseClick(fixture.inDialog("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(fixture.shell.started, std::vector<std::string> { "/usr/bin/info-tool" });
    // No box means that the tool was found; with an empty registry the same button reports it
    // unavailable.
    QVERIFY(fixture.boxes.boxes.empty());
    QVERIFY(fixture.dialog());
}

void AboutTest::escapeUnloadsLikeOk_data()
{
    QTest::addColumn<bool>("byEscape");

    QTest::newRow("Escape") << true;
    QTest::newRow("OK") << false;
}

// Runs the same steps for both ways of closing, so that Escape cannot merely hide the dialog where
// OK unloads it.
void AboutTest::escapeUnloadsLikeOk()
{
    QFETCH(bool, byEscape);
    Fixture fixture;
    fixture.chooseAbout();
    QDialog* dialog = fixture.dialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Marks that only a new load clears: a changed title, the focus moved on.
    fixture.inDialog<QLabel>("lblTitle")->setText("not reloaded");
    fixture.inDialog("cmdSysInfo")->setFocus();
    QCOMPARE(dialog->focusWidget(), fixture.inDialog("cmdSysInfo"));

    if (byEscape)
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    else
        QTest::mouseClick(fixture.inDialog("cmdOK"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());

    // The next About loads the dialog afresh: Form_Load sets the title again
    // and the focus is on OK.
    fixture.chooseAbout();
    // The same QDialog comes back, so the title and focus checked next can only have been reset by
    // a new load, not by a new widget.
    QCOMPARE(fixture.dialog(), dialog);
    QCOMPARE(fixture.inDialog<QLabel>("lblTitle")->text(), QStringLiteral("Quomira100"));
    QCOMPARE(dialog->focusWidget(), fixture.inDialog("cmdOK"));
    QVERIFY(fixture.boxes.boxes.empty());
}

void AboutTest::shownModalOnlyItTakesInput()
{
    Fixture fixture;
    // A form of the test's own, because the menu command shows the dialog modeless. It shares the
    // fixture's boxes, registry, shell and windows.
    about::frmAbout about(runtime::Services {
        testApp, fixture.boxes, fixture.registry, fixture.shell, fixture.window.forms });
    QWidget& dialog = windowOf(about.form());
    fixture.fill("1", "0.1", "100");
    bool stoppedByWatchdog = false;
    // showModal does not return until the form is hidden, so what happens meanwhile is queued
    // beforehand and runs from its event loop. With the dialog as context, the timer is dropped if
    // the dialog goes first.
    QTimer::singleShot(0, &dialog, [&] {
        // The main window's button runs nothing while the dialog is modal.
        fixture.control<QPushButton>("Command1")->click();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    // If Escape fails to close the dialog, this hides it after 5 seconds, so that the test fails
    // on the flag instead of hanging.
    QTimer::singleShot(5000, &dialog, [&] {
        stoppedByWatchdog = true;
        about.form().hide();
    });
    about.form().showModal();
    QVERIFY(!stoppedByWatchdog);
    QVERIFY(!dialog.isVisible());
    // The click made while the dialog was open printed nothing. The same click on the same fields
    // now prints $110, so it was the modal state and not the input that stopped it.
    QCOMPARE(fixture.picture()->shownText(), QString());
    fixture.control<QPushButton>("Command1")->click();
    QCOMPARE(fixture.picture()->shownText(), QStringLiteral("$110"));
}

// Supplies main with a QApplication and runs the slots. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
