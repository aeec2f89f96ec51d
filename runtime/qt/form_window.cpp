// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/form_window.h"

#include "runtime/qt/keys.h"
#include "runtime/qt/picture_box.h"
#include "runtime/qt/text_box.h"

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace runtime::qt {

// Reports to the form what happens to its window and controls.
class FormWindow::Events final : public QObject
{
public:
    explicit Events(FormWindow& form)
        : form_(form)
    {
    }

protected:
    // Sees the events of the window, the controls and the menu bar before they do. True keeps an
    // event from its widget; false lets the widget handle it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            return shortcutOverride(watched, static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // Only where the focus really is: a dialog being shown sends its
            // last focus widget a focus event of its own.
            for (const auto& [name, control] : form_.controls_.all())
                if (control == watched && control->hasFocus())
                    form_.focusEntered(name);
            return false;
        case QEvent::FocusOut:
            // The focus has already gone elsewhere, so closing the menu must not pull it back.
            if (watched == form_.menuBar_ && form_.menuOpen_)
                form_.closeMenu(false);
            return false;
        case QEvent::WindowActivate:
            // Controls are watched by the same filter, and Qt hands activation on to child
            // widgets; only the window's own event is reported.
            if (watched == form_.window_.get())
                form_.activated();
            return false;
        case QEvent::Close:
            if (watched != form_.window_.get())
                return false;
            // The form decides: it unloads, or the program ends.
            event->ignore();
            form_.closeRequested();
            return true;
        default:
            return false;
        }
    }

private:
    // A key that has reached a control is not the window's again.
    bool passedOn(QObject* watched) const
    {
        // Qt offers a key that a control did not accept to its parents, up to the window. Without
        // this test the form would be asked about the same key twice. The window handles a key
        // itself only when no child holds its focus.
        QWidget* window = form_.window_.get();
        return watched == window && window->focusWidget() && window->focusWidget() != window;
    }

    // A key the form takes is no shortcut, an access key's included: the
    // form's rule presses the button, and the focus stays where it is.
    bool shortcutOverride(QObject* watched, QKeyEvent* event)
    {
        if (passedOn(watched))
            return false;
        // Qt sends this event ahead of the key press. Accepting it makes the key arrive as an
        // ordinary press, which keyPress then carries out; here the form's rule is only asked, not
        // acted on.
        const bool taken = (form_.menuOpen_ && watched == form_.menuBar_)
            || keyAction(form_.description(), toKeyPress(*event), form_.focusedControl()).kind
                != KeyAction::Pass;
        if (taken)
            event->accept();
        return taken;
    }

    bool keyPress(QObject* watched, QKeyEvent* event)
    {
        if (passedOn(watched))
            return false;
        if (form_.menuOpen_ && watched == form_.menuBar_)
            return form_.menuKey(event->key());
        const KeyPress press = toKeyPress(*event);
        // focusControl reads the reason when keyPressed moves the focus, so it is set before that
        // call and put back after it. A later move by the program then does not count as a Tab.
        if (press.key == Key::Tab)
            form_.focusReason_ = press.shift ? Qt::BacktabFocusReason : Qt::TabFocusReason;
        const bool taken = form_.keyPressed(press);
        form_.focusReason_ = Qt::OtherFocusReason;
        return taken;
    }

    FormWindow& form_;
};

// The order matters: the window and its client area come first, then the controls on it, then the
// filters and connections that need those controls to exist.
FormWindow::FormWindow(const FormDef& form, FormEvents events, MessageBoxes& boxes,
    const QString& pictures, const QIcon& icon)
    : FormBase(form, std::move(events), boxes)
    , title_(nullptr)
    , events_(std::make_unique<Events>(*this))
{
    if (!form.menu.empty()) {
        auto* main = new QMainWindow(nullptr, windowFlags(form));
        // window_ owns the whole widget tree. client_, menuBar_ and the pointers in controls_ are
        // children of it and are not deleted separately.
        window_.reset(main);
        // The window is sizable, but its controls keep their places.
        client_ = new QWidget(main);
        main->setCentralWidget(client_);
    } else {
        window_ = std::make_unique<QDialog>(nullptr, windowFlags(form));
        client_ = window_.get();
    }
    window_->setObjectName(toQString(form.name));
    window_->setWindowTitle(toQString(form.caption));
    window_->setWindowIcon(icon);
    // The title could not be bound before, as the window did not exist when title_ was
    // initialised.
    title_ = WidgetCaption(window_.get());
    // At 15 twips to a pixel, a client area of 4800 by 3600 twips becomes 320 by 240.
    const QSize client(twips(form.clientWidth), twips(form.clientHeight));
    if (form.clientOrigin)
        window_->setGeometry(
            QRect(QPoint(twips(form.clientOrigin->x), twips(form.clientOrigin->y)), client));
    if (form.border == FormBorder::FixedDialog)
        window_->setFixedSize(client);

    controls_ = buildControls(client_, form, pictures);
    // QMainWindow::menuBar() makes the bar on first use. For a dialog the cast fails and menuBar_
    // stays null, which the rest of the class reads as "no menu".
    if (auto* main = qobject_cast<QMainWindow*>(window_.get()))
        menuBar_ = main->menuBar();
    for (const ControlDef& def : form.controls) {
        QWidget* control = controls_.find(def.name);
        control->installEventFilter(events_.get());
        if (def.kind == ControlKind::Label)
            labels_.emplace_back(def.name, WidgetCaption(control));
        // events_ is the context of the connection, so destroying it also ends the calls into this
        // form.
        if (def.kind == ControlKind::CommandButton)
            QObject::connect(controls_.get<QPushButton>(form, def.name), &QPushButton::clicked,
                events_.get(), [this, name = def.name] { commandChosen(name); });
    }
    if (menuBar_) {
        buildMenu(menuBar_, form);
        // The actions are found by the object names buildMenu has just given them, so it has to
        // run first.
        for (const MenuCommandDef& def : form.menu)
            QObject::connect(menuBar_->findChild<QAction*>(toQString(def.name)),
                &QAction::triggered, events_.get(),
                [this, name = def.name] { commandChosen(name); });
        menuBar_->installEventFilter(events_.get());
        // The bar takes its height from the window, so that height is added to keep the client
        // area at the described size. A position set above is kept.
        window_->resize(client.width(), client.height() + menuBar_->sizeHint().height());
    } else if (!form.clientOrigin) {
        window_->resize(client);
    }
    // Installed last, so that resizing and the other set-up of the window are not reported to the
    // form.
    window_->installEventFilter(events_.get());
}

FormWindow::~FormWindow()
{
    // Nothing is reported once the form is going.
    events_.reset();
    // Deletes the controls too, so references handed out by textBox and pictureBox end here.
    window_.reset();
}

TextBox& FormWindow::textBox(std::string_view name)
{
    return *controls_.get<TextBoxWidget>(description(), name, "text box");
}

PictureBox& FormWindow::pictureBox(std::string_view name)
{
    return *controls_.get<PictureBoxWidget>(description(), name, "picture box");
}

Caption& FormWindow::caption(std::string_view label)
{
    // labels_ is filled in the constructor and does not grow afterwards, so the returned reference
    // holds as long as the form does.
    for (auto& [name, caption] : labels_)
        if (name == label)
            return caption;
    noSuchControl(description(), label, "label");
}

void FormWindow::showWindow()
{
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void FormWindow::hideWindow()
{
    if (menuOpen_)
        closeMenu(false);
    window_->hide();
}

bool FormWindow::windowVisible() const { return window_->isVisible(); }

void FormWindow::focusControl(std::string_view control)
{
    // Closed before the focus moves: the menu bar's FocusOut then finds menuOpen_ false and does
    // not close it again.
    if (menuOpen_)
        closeMenu(false);
    if (QWidget* widget = controls_.find(control))
        widget->setFocus(focusReason_);
}

void FormWindow::activateWindow()
{
    window_->raise();
    window_->activateWindow();
}

void FormWindow::openMenu()
{
    // front() below needs at least one command; a form without any leaves the focus where it is.
    if (!menuBar_ || menuBar_->actions().isEmpty())
        return;
    menuOpen_ = true;
    menuBar_->setFocus(Qt::MenuBarFocusReason);
    menuBar_->setActiveAction(menuBar_->actions().front());
}

void FormWindow::closeMenu(bool giveFocusBack)
{
    // Cleared first, since giving the focus back makes the menu bar lose it, and that event must
    // find the menu closed.
    menuOpen_ = false;
    menuBar_->setActiveAction(nullptr);
    if (giveFocusBack)
        restoreFocus();
}

// The keys of the menu bar while the keyboard is in it: Right and Left move
// from command to command, round at either end; Enter and Space choose the
// command; Escape and F10 leave the menu bar, the focus back where it was.
bool FormWindow::menuKey(int key)
{
    const QList<QAction*> commands = menuBar_->actions();
    const qsizetype at = commands.indexOf(menuBar_->activeAction());
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Left: {
        // Left is a step of one less than the count, which keeps the remainder from going
        // negative. With 3 commands, Left from 0 gives (0 + 2) % 3 = 2, and Right from 2 gives (2
        // + 1) % 3 = 0. With no active command, the count starts from the first.
        const qsizetype step = key == Qt::Key_Right ? 1 : commands.size() - 1;
        menuBar_->setActiveAction(commands[(std::max<qsizetype>(at, 0) + step) % commands.size()]);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // The command is picked by the index read above, because closeMenu clears the active
        // action. It is triggered last, so that commandChosen runs with the menu closed.
        QAction* command = at >= 0 ? commands[at] : nullptr;
        closeMenu(true);
        if (command)
            command->trigger();
        break;
    }
    case Qt::Key_Escape:
    case Qt::Key_F10:
        closeMenu(true);
        break;
    default:
        break;
    }
    // Keys without a meaning here are taken as well, so nothing typed while the menu is open goes
    // further.
    return true;
}

void FormWindow::runEventsUntil(const std::function<bool()>& done)
{
    // Sleeps until events arrive, handles them, then asks again. The condition is therefore looked
    // at only after events, and if it holds at the start, none are handled.
    QEventLoop loop;
    while (!done())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

FormWindows::FormWindows(MessageBoxes& boxes, std::string_view icon)
    : boxes_(boxes)
    , icon_(icon.empty() ? QString()
                         : QLatin1String(picturesFolder) + toQString(icon) + QLatin1String(".png"))
{
}

std::unique_ptr<Form> FormWindows::create(const FormDef& form, FormEvents events)
{
    return std::make_unique<FormWindow>(form, std::move(events), boxes_,
        QLatin1String(picturesFolder), icon_.isEmpty() ? QIcon() : QIcon(icon_));
}

// Throws std::bad_cast for a form of another class.
FormWindow& formWindow(Form& form) { return dynamic_cast<FormWindow&>(form); }

} // namespace runtime::qt
