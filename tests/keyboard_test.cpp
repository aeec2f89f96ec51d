// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard table on Qt: each row types its keys for real into the
// program's forms on the offscreen platform, the message boxes real ones
// closed by keys, and then reads what the row expects.
#include "runtime/qt/message_box.h"
#include "tests/keyboard/keyboard_table.h"
#include "tests/support/form1_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

Q_DECLARE_METATYPE(keyboard::Row)

namespace {

constexpr char frontEnd[] = "qt";

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString joined(const std::vector<keyboard::Box>& boxes)
{
    QStringList shown;
    for (const keyboard::Box& box : boxes)
        shown << QStringLiteral("[%1 | %2]").arg(qs(box.title), qs(box.prompt));
    return shown.isEmpty() ? QStringLiteral("(none)") : shown.join(QLatin1Char(' '));
}

// Every message box that is shown, its title and text, in order.
class BoxRecorder final : public QObject
{
public:
    std::vector<keyboard::Box> shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(object))
                shown.push_back({ box->windowTitle().toStdString(), box->text().toStdString() });
        return false;
    }
};

// Where a key goes: the focus of the open box, else that of the active form.
QWidget* keyTarget()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->focusWidget() ? modal->focusWidget() : modal;
    runtime::FormBase* active = runtime::FormBase::activeForm();
    if (!active)
        return nullptr;
    QWidget& window = windowOf(*active);
    return window.focusWidget() ? window.focusWidget() : &window;
}

// The name of the control of the active form that has the focus.
QString focusedControl()
{
    runtime::FormBase* active = runtime::FormBase::activeForm();
    QWidget* focus = active ? windowOf(*active).focusWidget() : nullptr;
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

struct TypedKey
{
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

std::optional<TypedKey> typedKey(const std::string& name)
{
    static const std::pair<const char*, TypedKey> keys[] = {
        { "Tab", { Qt::Key_Tab } },
        { "Shift+Tab", { Qt::Key_Backtab, Qt::ShiftModifier } },
        { "Enter", { Qt::Key_Return } },
        { "Escape", { Qt::Key_Escape } },
        { "Space", { Qt::Key_Space } },
        { "F10", { Qt::Key_F10 } },
        { "Right", { Qt::Key_Right } },
        { "Left", { Qt::Key_Left } },
    };
    for (const auto& [shown, key] : keys)
        if (name == shown)
            return key;
    if (name.size() == 5 && name.starts_with("Alt+") && name[4] >= 'A' && name[4] <= 'Z')
        return TypedKey { Qt::Key(Qt::Key_A + (name[4] - 'A')), Qt::AltModifier };
    return std::nullopt;
}

// Types a row's keys one by one. Each key is sent from the event loop that
// runs when its turn comes, a box's own loop included, so that a key that
// opens a box does not hold up the keys that close it. Once the keys are
// out, and at the latest after ten seconds, any box still open is closed
// and counted as a fault, so that a stray box fails the row instead of
// hanging the suite.
class Typist final : public QObject
{
public:
    explicit Typist(std::vector<std::string> keys)
        : keys_(std::move(keys))
    {
        QTimer::singleShot(0, this, [this] { next(); });
        QTimer::singleShot(10000, this, [this] {
            faults << QStringLiteral("the keys did not come to an end within 10 s");
            sweep();
        });
    }

    bool settled = false;
    QStringList faults;

private:
    void next()
    {
        if (walk_ && walkOn())
            return;
        if (sent_ == keys_.size()) {
            sweep();
            return;
        }
        const std::string key = keys_[sent_++];
        QTimer::singleShot(0, this, [this] { next(); });
        if ((walk_ = keyboard::walk(key))) {
            from_ = focusedControl().toStdString();
            send(walk_->key);
            return;
        }
        send(key);
    }

    // After each press of a walk: the focus must have gone where the active
    // form's tab order says; the walk goes on until its control has it.
    // Whether it sent another press.
    bool walkOn()
    {
        runtime::FormBase* active = runtime::FormBase::activeForm();
        const std::string focus = focusedControl().toStdString();
        const std::string fault = active
            ? keyboard::walkFault(active->description(), *walk_, from_, focus)
            : walk_->key + " left no form active";
        if (!fault.empty() || focus == walk_->target) {
            if (!fault.empty())
                faults << qs(fault);
            walk_.reset();
            return false;
        }
        from_ = focus;
        QTimer::singleShot(0, this, [this] { next(); });
        send(walk_->key);
        return true;
    }

    void send(const std::string& key)
    {
        if (key.starts_with("@press:")) {
            press(QString::fromStdString(key.substr(7)));
            return;
        }
        const std::optional<TypedKey> typed = typedKey(key);
        QWidget* target = keyTarget();
        if (!typed)
            faults << QStringLiteral("the key %1 cannot be typed here").arg(qs(key));
        else if (!target)
            faults << QStringLiteral("nothing had the focus for %1").arg(qs(key));
        else
            QTest::keyClick(target, typed->key, typed->modifiers);
    }

    // A command clicked by the toolkit's own call, as an automation client does.
    void press(const QString& name)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* button = window->findChild<QAbstractButton*>(name)) {
                button->click();
                return;
            }
            if (auto* command = window->findChild<QAction*>(name)) {
                command->trigger();
                return;
            }
        }
        faults << QStringLiteral("no command %1 to press").arg(name);
    }

    void sweep()
    {
        if (sweeping_)
            return;
        sweeping_ = true;
        auto* sweeper = new QTimer(this);
        connect(sweeper, &QTimer::timeout, this, [this, sweeper] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                faults << QStringLiteral("a box was left open: %1").arg(box->windowTitle());
                box->reject();
                return;
            }
            sweeper->stop();
            settled = true;
        });
        sweeper->start(0);
    }

    std::vector<std::string> keys_;
    std::size_t sent_ = 0;
    std::optional<keyboard::Walk> walk_;
    std::string from_; // where the focus was before the walk's last press
    bool sweeping_ = false;
};

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
};

void KeyboardTest::rows_data()
{
    QTest::addColumn<keyboard::Row>("row");
    for (const keyboard::Row& row : keyboard::rows(QUOMIRA_KEYBOARD_TABLE, frontEnd))
        QTest::newRow(row.name.c_str()) << row;
}

void KeyboardTest::rows()
{
    QFETCH(keyboard::Row, row);
    runtime::qt::ToolkitMessageBoxes boxes(qs(std::string(testApp.title)));
    MemoryRegistry registry; // System Info finds no tool: it says so in a box
    RecordingShell shell;
    QtForm1 program(boxes, registry, shell);
    QVERIFY(QTest::qWaitForWindowActive(&program.form));
    for (const keyboard::Field& field : row.fields) {
        auto* edit = program.form.findChild<QLineEdit*>(qs(field.name));
        QVERIFY2(edit,
            qPrintable(QStringLiteral("%1: Form1 has no field %2").arg(frontEnd, qs(field.name))));
        edit->setText(qs(field.text));
    }
    BoxRecorder recorder;
    qApp->installEventFilter(&recorder);
    Typist typist(row.keys);
    const bool settled = QTest::qWaitFor([&] { return typist.settled; }, 20000);
    qApp->removeEventFilter(&recorder);
    QVERIFY2(settled, "the keys never settled");

    const auto check = [&](const char* what, const QString& found, const QString& expected) {
        return found == expected
            ? QString()
            : QStringLiteral("%1, row \"%2\": %3 is %4, expected %5\n")
                  .arg(frontEnd, qs(row.name), QLatin1String(what), found, expected);
    };
    QString faults;
    for (const QString& fault : std::as_const(typist.faults))
        faults += QStringLiteral("%1, row \"%2\": %3\n").arg(frontEnd, qs(row.name), fault);
    runtime::FormBase* active = runtime::FormBase::activeForm();
    faults += check("the active form",
        active ? qs(std::string(active->description().name)) : "(none)", qs(row.form));
    faults += check("the focus", focusedControl(), qs(row.focus));
    std::vector<keyboard::Box> expectedBoxes;
    for (const std::string& id : row.boxes)
        expectedBoxes.push_back(keyboard::box(id, testApp.title));
    faults += check("the boxes shown", joined(recorder.shown), joined(expectedBoxes));
    faults += check("the line",
        program.form.findChild<runtime::qt::PictureBoxWidget*>("Picture1")->shownText(),
        qs(row.line));
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
